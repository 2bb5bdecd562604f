/*
 * Turns a store's rows into bands with a position and a height, on one page or on several.
 * `body_blocks` first gathers the bands that must stay together, one block for each detail band.
 * `single_page` stacks all blocks under the headers, while `paginate` opens a new page when a
 * block would run into the footer. `append` takes each band's top from the bottom of the one
 * before, so bands have to be added from top to bottom.
 */
#include "runtime/ui/bands/band_flow.h"

#include <algorithm>

namespace velquist {
namespace {

/// Bands that no page break may come between.
struct Block {
    std::vector<BandId> bands;
    int row = 0;
    bool starts_page = false;
};

int height_of(const Definition& definition, const std::vector<BandId>& bands) {
    int height = 0;
    for (const BandId band : bands)
        height += definition.band_height(band);
    return height;
}

std::vector<BandId> page_headers(const Definition& definition) {
    std::vector<BandId> headers;
    for (const Band& band : definition.bands) {
        if (band.id.kind == BandKind::Header || band.id.kind == BandKind::CrosstabHeader)
            headers.push_back(band.id);
    }
    return headers;
}

/// The outermost level at which `row` starts a group; one past the innermost if it starts none.
int opening_level(const DataStore& store, int row) {
    int level = 1;
    while (level <= std::ssize(store.definition().groups) &&
           store.find_group_change(row, level) != row)
        ++level;
    return level;
}

/// A row takes along the headers of the groups that it opens and the totals that it closes, so that
/// neither is ever stranded on a page by itself.
Block block_of_row(const DataStore& store, int row) {
    const Definition& definition = store.definition();
    const int levels = static_cast<int>(definition.groups.size());
    const int next = row + definition.rows_per_detail;
    const bool is_last = next > store.row_count();

    Block block{.row = row};
    // An outer group that changes also opens those inside it: with three groups and a change at
    // level 2, headers 2 and 3 are added. Row 1 never asks for a new page, since it begins one
    // anyway.
    for (int level = opening_level(store, row); level <= levels; ++level) {
        block.bands.push_back(group_header_band(level));
        block.starts_page |= row > 1 && definition.groups[level - 1].new_page;
    }
    block.bands.push_back(detail_band);
    // Totals run from the innermost group outwards. With two groups, a next row that opens level 2
    // adds trailer 2 only, and the last row adds 2, 1 and the summary. If the next row opens no
    // group, this is one past the innermost level and the loop adds nothing.
    const int outermost_closed = is_last ? 1 : opening_level(store, next);
    for (int level = levels; level >= outermost_closed; --level)
        block.bands.push_back(group_trailer_band(level));
    if (is_last)
        block.bands.push_back(summary_band);
    return block;
}

std::vector<Block> body_blocks(const DataStore& store) {
    if (store.row_count() == 0)
        return {Block{.bands = {summary_band}}};
    std::vector<Block> blocks;
    // The step must be at least 1 for the loop to end. With 7 rows and a step of 3, the blocks
    // start at rows 1, 4 and 7.
    for (int row = 1; row <= store.row_count(); row += store.definition().rows_per_detail)
        blocks.push_back(block_of_row(store, row));
    return blocks;
}

int bottom_of(const Page& page) {
    return page.empty() ? 0 : page.back().top + page.back().height;
}

void append(Page& page, const Definition& definition, const std::vector<BandId>& bands, int row) {
    for (const BandId band : bands)
        page.push_back({band, row, bottom_of(page), definition.band_height(band)});
}

} // namespace

Page single_page(const DataStore& store) {
    const Definition& definition = store.definition();
    Page page;
    append(page, definition, page_headers(definition), std::min(store.row_count(), 1));
    for (const Block& block : body_blocks(store))
        append(page, definition, block.bands, block.row);
    append(page, definition, {footer_band}, store.row_count());
    return page;
}

std::vector<Page> paginate(const DataStore& store, int page_height) {
    const Definition& definition = store.definition();
    const int footer_height = definition.band_height(footer_band);
    const int footer_top = page_height - footer_height;

    std::vector<Page> pages;
    for (const Block& block : body_blocks(store)) {
        // On a page of 1000 with a footer of 50, a block of 50 placed at 900 ends at 950 and
        // stays, while one of 60 moves on whole.
        if (pages.empty() || block.starts_page ||
            bottom_of(pages.back()) + height_of(definition, block.bands) > footer_top)
            append(pages.emplace_back(), definition, page_headers(definition), block.row);
        append(pages.back(), definition, block.bands, block.row);
    }
    // The footer shows the row of the last block on its page.
    for (Page& page : pages)
        page.push_back({footer_band, page.back().row, footer_top, footer_height});
    return pages;
}

int least_page_height(const Definition& definition) {
    int height = 0;
    for (const Band& band : definition.bands)
        height += band.height;
    return height;
}

int content_width(const Definition& definition) {
    int width = 0;
    for (const LayoutObject& object : definition.objects) {
        // An object hidden by its fixed value still counts if an expression may show it in some
        // row.
        if (!object.visible.value && object.visible.expression.empty())
            continue;
        width = std::max(width, object.kind == ObjectKind::Line
                                    ? std::max(object.x.value, object.x2.value)
                                    : object.x.value + object.width.value);
    }
    return width;
}

// In layout units, an area 320 wide and 280 high comes to 70 by 70 pixels.
UnitSize unit_size(Units units) {
    constexpr double per_inch = 96;
    switch (units) {
    case Units::Layout:
        return {7.0 / 32, 7.0 / 28};
    case Units::ThousandthsOfInch:
        return {per_inch / 1000, per_inch / 1000};
    case Units::ThousandthsOfCentimetre:
        return {per_inch / 2540, per_inch / 2540};
    case Units::Pixels:
        break;
    }
    return {};
}

} // namespace velquist
