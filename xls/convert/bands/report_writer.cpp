/*
 * Draws bands of one report onto the sheet from their plans. write_band binds a band to the store
 * on first use, checks that it fits, and then lays down background, row heights, objects and line
 * borders in that order, so that later layers override earlier ones. Objects go through
 * write_object, which asks SparseColumns whether a value repeats, stretches the cell if the plan
 * says so, and leaves text and style to CellContent.
 */
#include "xls/convert/bands/report_writer.h"

#include "runtime/core/error.h"
#include "runtime/data/data_store.h"
#include "xls/writer/worksheet.h"

namespace velquist::xls {
namespace {

bool is_group_band(std::string_view band) {
    return band.starts_with("header.") || band.starts_with("trailer.");
}

// Changes one side only and leaves the others alone. penwidth and pencolor go in unconverted, so
// they must already hold the style and colour values that the cell format expects.
void draw(const BorderMark& mark, n_xls_format& format) {
    const auto set = [&](std::int16_t& style, std::int16_t& colour) {
        style = static_cast<std::int16_t>(mark.line->penwidth);
        colour = static_cast<std::int16_t>(mark.line->pencolor);
    };
    switch (mark.side) {
    case Side::Left:
        return set(format.ii_border_left, format.ii_border_left_color);
    case Side::Right:
        return set(format.ii_border_right, format.ii_border_right_color);
    case Side::Top:
        return set(format.ii_border_top, format.ii_border_top_color);
    case Side::Bottom:
        return set(format.ii_border_bottom, format.ii_border_bottom_color);
    }
}

} // namespace

// Nested reports are written many times with fresh writers, so plans are kept here by report and
// band. References to std::map entries stay valid as others are added, which lets BoundBand hold a
// plain pointer.
const BandPlan& SheetOutput::plan(const std::string& reportname, std::string_view band) {
    const auto [entry, is_new] = plans.try_emplace({reportname, std::string(band)});
    if (is_new)
        entry->second = plan_band(analysis, reportname, band);
    return entry->second;
}

// sparse_ is given the member reportname_, because the parameter has been moved from by then;
// reportname_ must therefore stay declared before sparse_.
ReportWriter::ReportWriter(SheetOutput& output, std::string reportname, const DataStore& rows)
    : output_(output),
      sheet_(output.iuo_worksheet),
      reportname_(std::move(reportname)),
      rows_(rows),
      sparse_(output.analysis, reportname_, sheet_, output.ids_sparse_runs) {}

int ReportWriter::write_band(int sheet_row, std::string_view name, int data_row) {
    const BoundBand& band = bind(name);
    const BandPlan& plan = *band.plan;
    const BandInstance instance{sheet_row, data_row, rows_.row_count()};
    // Checked before this band touches the sheet. A plan with a last_row of 3 still fits below row
    // max_rows - 3, but not below max_rows - 2.
    if (sheet_row + plan.last_row > max_rows)
        throw RuntimeError("报表的行数不能大于65536行,生成文件失败!");

    // From the last data row on nothing is interrupted here, since repeats itself records a run
    // that continues into that row.
    if (is_group_band(name) && !instance.is_last() && !(is_nested() && plan.objects.empty()))
        sparse_.end_all_runs(sheet_row);
    paint_background(band, instance);
    for (int row = 0; row < std::ssize(plan.row_heights); ++row)
        sheet_.of_set_row_height(sheet_row + row, plan.row_heights[row]);

    // Counts objects that have a data row, even invisible ones; heights, backgrounds and lines do
    // not count. With 5 rows in a two-up band, the instance at row 5 skips the second object,
    // whose row would be 6.
    int rows_used = 0;
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        if (const ObjectRow& object = *plan.objects[i].object; instance.shows(object)) {
            rows_used = std::max(rows_used, object.endrow);
            write_object(band, i, instance);
        }
    }
    // Lines come last so that they replace the thin box borders set by the objects.
    for (const BorderMark& mark : plan.borders)
        draw(mark, sheet_.of_get_cell(sheet_row + mark.row, mark.column).iuo_format);
    return rows_used;
}

// Compiles the band's expressions once per writer. Contents and backgrounds are added in plan
// order because they are later looked up by the same index.
const ReportWriter::BoundBand& ReportWriter::bind(std::string_view band) {
    if (const auto known = bands_.find(band); known != bands_.end())
        return known->second;

    BoundBand bound{.plan = &output_.plan(reportname_, band),
                    .may_be_sparse = output_.analysis.ib_sparse && band == "detail"};
    for (const PlacedObject& placed : bound.plan->objects)
        bound.contents.emplace_back(*placed.object, rows_);
    for (const BandRow* background : bound.plan->backgrounds)
        bound.backgrounds.emplace_back(background->color, background->colorexp, rows_);
    return bands_.emplace(band, std::move(bound)).first->second;
}

void ReportWriter::paint_background(const BoundBand& band, const BandInstance& instance) {
    const BandPlan& plan = *band.plan;
    for (std::size_t i = 0; i < plan.backgrounds.size(); ++i) {
        const auto colour =
            background_at(band.backgrounds[i], instance.data_row, output_.iuo_colors);
        // No colour for this row leaves the cells as they are, including what an earlier
        // background painted.
        if (!colour)
            continue;
        for (int row = plan.backgrounds[i]->startrow; row <= plan.backgrounds[i]->endrow; ++row)
            for (int column = plan.first_column; column <= plan.last_column; ++column)
                sheet_.of_get_cell(instance.sheet_row + row, column)
                    .iuo_format.of_set_bg_color(*colour);
    }
}

/// An object that is invisible or repeats a sparse value still leaves its format and its box.
void ReportWriter::write_object(const BoundBand& band, std::size_t index,
                                const BandInstance& instance) {
    const PlacedObject& placed = band.plan->objects[index];
    const ObjectRow& object = *placed.object;
    const CellContent& content = band.contents[index];

    n_xls_cell& cell = sheet_.of_get_cell(instance.sheet_row + object.startrow, object.startcol);
    // Has to be read before anything is stored. If an earlier object left "Qty " in the cell, a
    // following 12 is appended as text, giving "Qty 12".
    const bool shared = object.mergeflag || !cell.is_value.empty();
    cell.iuo_format.is_num_format = content.number_format(instance.data_row);
    if (object.border)
        cell.iuo_format.of_set_border(line_style::thin);

    std::string value = content.value(instance.data_row, cell, shared);
    // Runs even for invisible objects, because the run must see the values in order. A repeat
    // returns before the cell is stretched or filled.
    if (band.may_be_sparse && sparse_.repeats(object, value, instance))
        return;
    if (placed.area)
        stretch(cell, placed, instance.sheet_row);
    if (content.is_visible(instance.data_row))
        content.store(std::move(value), instance.data_row, shared, output_.iuo_colors, cell);
}

void ReportWriter::stretch(n_xls_cell& cell, const PlacedObject& placed, int sheet_row) {
    const CellRange& area = *placed.area;
    const int last_row = sheet_row + area.last_row;
    // An area takes its right and bottom borders from its far corner, which would open the box.
    if (placed.object->border)
        sheet_.of_get_cell(last_row, area.last_column).iuo_format.of_set_border(line_style::thin);
    // Objects in one cell have the same area, so once an earlier one has stretched it, a later one
    // can add only its border.
    if (cell.is_anchor())
        return;

    // Rows move with the band while columns do not: below row 20, an area of rows 1 to 2 and
    // columns 3 to 5 ends at row 22, column 5.
    cell.iui_last_row = last_row;
    cell.iui_last_col = area.last_column;
    if (area.last_row > area.first_row)
        cell.iuo_format.of_set_text_wrap(true);
    if (!is_nested())
        sheet_.of_merge_range(cell.iui_row, cell.iui_col, last_row, area.last_column);
}

} // namespace velquist::xls
