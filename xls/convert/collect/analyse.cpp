/*
 * Builds the Analysis that the band writers work from. of_analyse turns the options into settings,
 * collects the layout from the store, runs the line, column, grid and row height passes over it,
 * and finally sorts out sparse columns and nested reports. The steps pass data on only through the
 * one Analysis object, which they change in place, so their order matters.
 */
#include "xls/convert/collect/analyse.h"

#include "runtime/data/data_store.h"
#include "xls/convert/collect/collector.h"
#include "xls/convert/collect/title_row.h"
#include "xls/convert/layout/layout.h"

#include <algorithm>
#include <tuple>

namespace velquist::xls {
namespace {

constexpr Length default_tolerance = 30;
// Must not be positive: write_nested_reports takes a startrow above 0 as a fixed offset, and
// anything else as "continue below".
constexpr int below_previous_control = -1;

Processing processing_of(Presentation presentation) {
    if (presentation == Presentation::Grid)
        return Processing::Grid;
    return presentation == Presentation::Crosstab ? Processing::Crosstab : Processing::Other;
}

Analysis set_up(const Definition& definition, const ExportOptions& options) {
    // Only a negative choice means the default, so 0 stays 0 and -1 becomes 30. Conversion comes
    // after that choice, separately for each axis.
    const auto tolerance = [&](Length chosen, Axis axis) {
        return from_layout_units(chosen < 0 ? default_tolerance : chosen, definition.units, axis);
    };
    const Processing processing = processing_of(definition.presentation);
    return {.processing = processing,
            .is_units = definition.units,
            .ii_x_tolerance = tolerance(options.ii_x_tolerance, Axis::Horizontal),
            .ii_y_tolerance = tolerance(options.ii_y_tolerance, Axis::Vertical),
            .ib_lines = options.ib_lines,
            .ii_first_column = options.ii_first_column,
            .ib_frame = options.ib_frame || processing != Processing::Other};
}

// The definition is the main report's, so a nested column that happens to have the same name is
// left unmarked.
void mark_sparse_columns(const Definition& definition, Analysis& analysis) {
    for (ColumnRow& column : analysis.ids_columns)
        if (column.reportname.empty() && std::ranges::count(definition.sparse, column.name) > 0)
            column.sparse = true;
}

// Counts objects whose bottom edge is at or above the control's top. The answer is 0 if there are
// none, and the caller's + 1 then still gives a positive startrow.
int last_row_above(const ReportRow& control, const std::vector<ObjectRow>& objects) {
    int row = 0;
    for (const ObjectRow& object : objects)
        if (object.y2() <= control.y)
            row = std::max(row, object.endrow);
    return row;
}

/// A control starts below the main report's objects, or follows the one above it in its band.
void place_report_controls(Analysis& analysis) {
    std::vector<ReportRow>& controls = analysis.ids_reports;
    std::ranges::stable_sort(controls, {},
                             [](const auto& row) { return std::tuple(row.y, row.x); });
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        // Searches backwards for the nearest earlier control of the same band. If that one spans y
        // 100 to 200, a control at 200 follows it, while one at 150 overlaps it and is placed by
        // the objects above instead.
        const auto previous =
            std::find_if(std::make_reverse_iterator(control), controls.rend(),
                         [&](const ReportRow& other) { return other.band == control->band; });
        const bool follows = previous != controls.rend() && control->y >= previous->y2();
        control->startrow =
            follows ? below_previous_control : last_row_above(*control, analysis.ids_objects) + 1;
    }
}

void move_nested_objects(Analysis& analysis) {
    const auto is_nested = [](const ObjectRow& object) { return !object.reportname.empty(); };
    // Copying has to come before erasing, which would otherwise lose the nested objects.
    std::ranges::copy_if(analysis.ids_objects, std::back_inserter(analysis.ids_nested_objects),
                         is_nested);
    std::erase_if(analysis.ids_objects, is_nested);
}

} // namespace

Analysis of_analyse(DataStore& source, int current_row, const ExportOptions& options,
                    n_dwr_colors& colors) {
    Analysis analysis = set_up(source.definition(), options);
    // Changes the caller's store, and has to happen before collect_layout reads it.
    if (analysis.processing == Processing::Crosstab)
        source.modify("DataWindow.Crosstab.StaticMode=Yes");
    collect_layout(source, current_row, options, colors, analysis);

    // These passes still see main and nested objects together in ids_objects.
    of_prepare_lines(analysis);
    of_build_columns(analysis);
    of_compute_grid(analysis);
    of_compute_row_heights(analysis);

    settle_table_top(options, analysis);
    mark_sparse_columns(source.definition(), analysis);
    // Goes before place_report_controls, so that last_row_above measures only the main report's
    // objects. plan_band also depends on the split, as it picks one of the two lists by report
    // name.
    move_nested_objects(analysis);
    place_report_controls(analysis);
    return analysis;
}

} // namespace velquist::xls
