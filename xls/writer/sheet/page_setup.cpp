/*
 * Collects a sheet's print settings and packs them into BIFF records. Setters check their input
 * before storing it, so a refused call leaves the earlier value in place. The pack methods only
 * read that state, and may run in any order as far as this class goes. Breaks stay in order of
 * arrival, repeats included, until packing sorts them. The print area and titles are not packed
 * here but handed out through print_ranges.
 */
#include "xls/writer/sheet/page_setup.h"

#include "runtime/core/unicode.h"
#include "xls/writer/containers/key_list.h"
#include "xls/writer/limits.h"

#include <algorithm>

namespace velquist::xls {
namespace {

constexpr int max_page_breaks = 1026;

/// Each break once, ascending. One before the first row or column breaks nothing.
n_associated_ulong_srv of_sort_breaks(const std::vector<int>& breaks) {
    n_associated_ulong_srv sorted;
    for (const int position : breaks)
        if (position != 0)
            sorted.of_add_key(position);
    sorted.of_sort_keys();
    return sorted;
}

/// Each break runs across the sheet, from cell 0 to cell `last_cell`.
Blob page_breaks(RecordId id, const std::vector<int>& breaks, int last_cell) {
    const auto sorted = of_sort_breaks(breaks);
    // The cut comes after the sort, so beyond 1026 breaks it is the ones furthest down or to the
    // right that are dropped, whatever order they were added in.
    const int count = std::min(sorted.of_key_count(), max_page_breaks);
    if (count == 0)
        return {};
    Record record(id);
    record.u16(count);
    // Keys count from 1, hence the loop's bounds. A row break at 20 is written as 20, 0,
    // last_cell.
    for (int position = 1; position <= count; ++position)
        record.u16(sorted.of_get_key(position)).u16(0).u16(last_cell);
    return record;
}

} // namespace

int PageSetup::of_set_print_scale(int percent) {
    if (percent < 10 || percent > 400)
        return refuse("Print scale scale outside range: 10-400");
    // Without this an earlier of_fit_to_pages would still set the flag in WsBool, and the new
    // scale would not hold.
    ib_fit_page = false;
    ii_print_scale = percent;
    return 1;
}

void PageSetup::of_fit_to_pages(int across, int down) {
    // The scale is kept and still written to Setup; the flag in WsBool decides which of the two
    // counts.
    ib_fit_page = true;
    iui_fit_width = across;
    iui_fit_height = down;
}

void PageSetup::of_set_margins(double inches) {
    of_set_margins_lr(inches);
    of_set_margins_tb(inches);
}

int PageSetup::Heading::set(const std::string& which, std::u16string_view new_text,
                            double new_margin) {
    // Counts UTF-16 units, so a character outside the basic plane takes two. The check precedes
    // both assignments, so a refused text leaves the old margin too.
    if (new_text.size() >= 255)
        return refuse(which + " string must be less than 255 characters");
    text = new_text;
    margin = new_margin;
    return 1;
}

Blob PageSetup::Heading::record(RecordId id) const {
    return Record(id).u16(text.size()).characters(text);
}

int PageSetup::of_set_header(std::u16string_view text, double margin) {
    return header_.set("Header", text, margin);
}

int PageSetup::of_set_header(std::string_view text, double margin) {
    return of_set_header(to_utf16(text), margin);
}

int PageSetup::of_set_footer(std::u16string_view text, double margin) {
    return footer_.set("Footer", text, margin);
}

int PageSetup::of_set_footer(std::string_view text, double margin) {
    return of_set_footer(to_utf16(text), margin);
}

int PageSetup::of_add_row_break(int row) {
    if (!accept_row(row))
        return -1;
    iui_row_breaks.push_back(row);
    return 1;
}

int PageSetup::of_add_column_break(int column) {
    if (!accept_column(column))
        return -1;
    iui_col_breaks.push_back(column);
    return 1;
}

int PageSetup::of_set_print_area(int first_row, int first_column, int last_row, int last_column) {
    // Both pairs are checked before the area is replaced as a whole, so it never mixes old and new
    // bounds.
    if (!accept_rows(first_row, last_row) || !accept_columns(first_column, last_column))
        return -1;
    print_ranges_.area =
        PrintArea{.rows = {first_row, last_row}, .columns = {first_column, last_column}};
    return 1;
}

int PageSetup::of_set_title_rows(int first, int last) {
    if (!accept_rows(first, last))
        return -1;
    print_ranges_.title_rows = Span{first, last};
    return 1;
}

int PageSetup::of_set_title_columns(int first, int last) {
    if (!accept_columns(first, last))
        return -1;
    print_ranges_.title_columns = Span{first, last};
    return 1;
}

// Gives 0x04C1 when scaling by percent and 0x05C1 when fitting to pages.
Blob PageSetup::of_pack_wsbool() const {
    constexpr int automatic_breaks_and_outlines = 0x04C1;
    constexpr int fit_to_pages = 0x0100;
    return Record(RecordId::WsBool)
        .u16(automatic_breaks_and_outlines | (ib_fit_page ? fit_to_pages : 0));
}

// The fields have no tags, so their order and widths are the format. The heading margins travel
// here, apart from their texts. The shift puts the orientation in bit 1: portrait gives 2,
// landscape 0.
Blob PageSetup::of_pack_setup() const {
    constexpr int first_page = 1;
    constexpr int dots_per_inch = 600;
    constexpr int copies = 1;
    return Record(RecordId::Setup)
        .u16(iui_paper_size)
        .u16(ii_print_scale)
        .u16(first_page)
        .u16(iui_fit_width)
        .u16(iui_fit_height)
        .u16(ii_orientation << 1)
        .u16(dots_per_inch)
        .u16(dots_per_inch)
        .f64(header_.margin)
        .f64(footer_.margin)
        .u16(copies);
}

Blob PageSetup::of_pack_hpagebreaks() const {
    // A row break runs along the columns, so its last cell is a column index; for column breaks it
    // is a row index.
    return page_breaks(RecordId::HPageBreaks, iui_row_breaks, max_columns - 1);
}

Blob PageSetup::of_pack_vpagebreaks() const {
    return page_breaks(RecordId::VPageBreaks, iui_col_breaks, max_rows - 1);
}

} // namespace velquist::xls
