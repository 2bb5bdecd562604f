/*
 * Finds the row of the main report's header on which the table begins and closes the gaps between
 * the headings below it. The objects must already have their grid rows, because these are both
 * read and rewritten here. The title row is settled first, then the headings are stretched, and
 * last the start is moved below the report's title if need be.
 */
#include "xls/convert/collect/title_row.h"

#include "runtime/core/text.h"
#include "xls/convert/selection.h"

#include <tuple>

namespace velquist::xls {
namespace {

using Objects = Selection<ObjectRow>;

const ObjectRow* find_named(const Objects& objects, std::string_view name) {
    return first_of(objects, [&](const ObjectRow& row) { return row.name == name; });
}

/// 0 if there is none.
int find_title_row(const Objects& objects, const std::string& title_object) {
    // A title object that is not found is no error: the search goes on to the topmost heading.
    if (const auto* named = title_object.empty() ? nullptr : find_named(objects, title_object))
        return named->startrow;
    const auto* topmost = first_of(sorted_by(objects, &ObjectRow::startrow), [](const auto& row) {
        return row.band == "header" && row.name.ends_with("_t");
    });
    return topmost ? topmost->startrow : 0;
}

// Ends that merely touch count as overlapping, such as 0 to 100 and 100 to 200.
bool overlap_across(const ObjectRow& a, const ObjectRow& b) {
    return a.x <= b.x2() && a.x2() >= b.x;
}

/// `block` runs from left to right. Its first object is never in the way of another.
void fill_rows(const Objects& block, int first_row) {
    int last_row = first_row;
    for (const ObjectRow* object : block)
        last_row = std::max(last_row, object->endrow);

    // Rows change in place, so objects further right are measured against those already settled.
    // With headings on rows 2 and 3, one with nothing beneath it grows to 2 to 3, while one above
    // a second heading ends at row 2.
    for (ObjectRow* object : block) {
        const ObjectRow* above = last_of(block, [&](const ObjectRow& other) {
            return other.endrow < object->startrow && overlap_across(other, *object);
        });
        const bool rests_on_one = object != block.front() && above && above != block.front();
        object->startrow = rests_on_one ? above->endrow + 1 : first_row;

        const ObjectRow* below = first_of(block, [&](const ObjectRow& other) {
            return other.startrow > object->endrow && overlap_across(other, *object);
        });
        const bool ends_at_one = object != block.back() && below && below != block.front();
        // The maximum with startrow keeps an object at least one row high.
        object->endrow = std::max(ends_at_one ? below->startrow - 1 : last_row, object->startrow);
    }
}

} // namespace

void settle_table_top(const ExportOptions& options, Analysis& analysis) {
    Objects objects = rows_where(analysis.ids_objects,
                                 [](const ObjectRow& row) { return row.reportname.empty(); });
    if (options.ib_title_row) {
        const int title_row = find_title_row(objects, lower(trim(options.is_title_object)));
        // Without a title row nothing is changed, and the check against the title is skipped too.
        if (title_row < 1)
            return;
        std::erase_if(objects, [&](const ObjectRow* row) {
            return row->band != "header" || row->startrow < title_row;
        });
        const auto reading_order = [](const auto& row) {
            return std::tuple(row.x, row.y, row.x2());
        };
        fill_rows(sorted_by(objects, reading_order), title_row);
        analysis.il_frame_first_row = title_row;
    }

    // After a title row was settled, the selection holds just the header objects from that row
    // down, so a title that starts higher is not found here.
    const ObjectRow* title = find_named(objects, report_title);
    if (title && analysis.il_frame_first_row > 0)
        analysis.il_frame_first_row = std::max(analysis.il_frame_first_row, title->endrow + 1);
}

} // namespace velquist::xls
