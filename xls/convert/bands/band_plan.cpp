/*
 * Turns the analysis rows of one report band into a plan that can be drawn at whatever sheet row
 * the band lands on. plan_band filters the analysis by report and band, place orders the objects
 * and has area_of choose the cells they stretch over, and marks_of breaks lines into single cell
 * sides. Nothing is written to a sheet here: rows stay relative to the band, and ReportWriter adds
 * the sheet row later.
 */
#include "xls/convert/bands/band_plan.h"

#include <tuple>

namespace velquist::xls {
namespace {

bool share_a_cell(const ObjectRow& a, const ObjectRow& b) {
    return a.startrow == b.startrow && a.startcol == b.startcol;
}

bool is_one_cell(const CellRange& range) {
    return range.last_row == range.first_row && range.last_column == range.first_column;
}

/// All that the objects in the cell of `anchor` cover together, or else what the first of them
/// that covers several cells does: whichever hides no other object.
std::optional<CellRange> area_of(const ObjectRow& anchor, const Selection<const ObjectRow>& band) {
    CellRange united{anchor.startrow, anchor.startcol, anchor.startrow, anchor.startcol};
    CellRange first = united;
    for (const ObjectRow* object : band) {
        if (!share_a_cell(*object, anchor))
            continue;
        united.last_row = std::max(united.last_row, object->endrow);
        // Keeps the larger last column, capped at max_columns. The bounds of the clamp are in
        // order because place has already dropped objects that start right of max_columns.
        united.last_column = std::clamp(object->endcol, united.last_column, max_columns);
        // Objects before this one covered a single cell, so united still equals this object's own
        // extent when first takes it over.
        if (is_one_cell(first))
            first = united;
    }
    // The wider range is tried first. Say the cell in column 2 holds an object ending in column 3,
    // then one ending in column 5, while another object of that row starts in column 4: columns 2
    // to 5 would hide it, so the answer is 2 to 3.
    for (const CellRange& area : {united, first}) {
        const auto is_hidden = [&](const ObjectRow& other) {
            return !other.is_pseudo() && !share_a_cell(other, anchor) &&
                   other.startrow >= area.first_row && other.startrow <= area.last_row &&
                   other.startcol >= area.first_column && other.startcol <= area.last_column;
        };
        if (!is_one_cell(area) && !first_of(band, is_hidden))
            return area;
    }
    return std::nullopt;
}

std::vector<PlacedObject> place(Selection<const ObjectRow> objects) {
    // Objects without a valid start cell go before the areas are worked out, so they cannot block
    // a neighbour's area.
    std::erase_if(objects, [](const ObjectRow* object) {
        return object->startrow < 1 || object->startcol < 1 || object->startcol > max_columns;
    });
    // Later steps rely on this order: objects that share a cell append their text in it, and
    // SparseColumns::repeats must see columns from left to right.
    objects = sorted_by(objects, [](const ObjectRow& object) {
        return std::tuple(object.x, object.startcol, object.startrow);
    });
    std::vector<PlacedObject> placed;
    placed.reserve(objects.size());
    for (const ObjectRow* object : objects)
        placed.push_back({object, area_of(*object, objects)});
    return placed;
}

/// The line that closes a ruled table opens a last column of its own, which stays empty.
BorderMark mark_of(const LineRow& line, int row, int column, int column_count) {
    if (line.linetype == LineType::Horizontal)
        return {row, column, line.above_all_objects ? Side::Top : Side::Bottom, &line};
    // With a column_count of 5, a vertical line in column 5 becomes the right side of column 4,
    // and one in column 3 stays the left side of column 3.
    if (column == column_count && column > 1)
        return {row, column - 1, Side::Right, &line};
    return {row, column, Side::Left, &line};
}

std::vector<BorderMark> marks_of(const Selection<const LineRow>& lines, int column_count) {
    std::vector<BorderMark> marks;
    // Where two lines fall on the same side of a cell, the one with the larger y1 comes later and
    // so wins.
    for (const LineRow* line : sorted_by(lines, &LineRow::y1))
        for (int column = line->startcol; column <= line->endcol; ++column)
            for (int row = line->startrow; row <= line->endrow; ++row)
                marks.push_back(mark_of(*line, row, column, column_count));
    return marks;
}

} // namespace

BandPlan plan_band(const Analysis& analysis, std::string_view reportname, std::string_view band) {
    const auto in_band = [&](const auto& row) {
        return row.reportname == reportname && row.band == band;
    };
    const Selection<const ObjectRow> objects = rows_where(
        reportname.empty() ? analysis.ids_objects : analysis.ids_nested_objects, in_band);
    // Leaving here also keeps std::ranges::max below from an empty range, for which its result is
    // undefined.
    if (objects.empty())
        return {};

    BandPlan plan{.objects = place(objects),
                  .backgrounds = rows_where(analysis.ids_bands, in_band),
                  .first_column = analysis.ii_first_column,
                  .last_column = analysis.ii_column_count,
                  .borders =
                      marks_of(rows_where(analysis.ids_lines, in_band), analysis.ii_column_count),
                  .last_row = std::ranges::max(objects, {}, &ObjectRow::endrow)->endrow};
    // Heights are taken by position, so the analysis must list them in row order without gaps.
    for (const RowHeight* row : rows_where(analysis.ids_row_heights, in_band))
        plan.row_heights.push_back(row->height);

    // A nested report paints its backgrounds only across the columns of its control, not across
    // the whole table.
    const auto control = std::ranges::find(analysis.ids_reports, reportname, &ReportRow::name);
    if (!reportname.empty() && control != analysis.ids_reports.end()) {
        plan.first_column = control->startcol;
        plan.last_column = std::min(control->endcol, max_columns);
    }
    return plan;
}

} // namespace velquist::xls
