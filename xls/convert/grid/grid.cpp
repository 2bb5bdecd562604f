/*
 * Runs the grid steps in an order where later ones build on earlier results. Rows and columns are
 * settled band by band, then a crosstab's header levels are merged, and only then are lines placed
 * and overlaps resolved. Nested-report controls come last because resolving overlaps can still
 * move the columns that they copy.
 */
#include "xls/convert/grid/steps.h"
#include "xls/convert/layout/layout.h"

#include <tuple>

namespace velquist::xls {
namespace {

/// A control reaches from the first object of its report to the last, taken band by band.
void span_nested_reports(Analysis& analysis) {
    for (ReportRow& control : analysis.ids_reports) {
        const auto objects = sorted_by(
            rows_where(analysis.ids_objects,
                       [&](const ObjectRow& object) { return object.reportname == control.name; }),
            [](const ObjectRow& object) {
                return std::tuple(std::string_view(object.band), object.x, object.startrow,
                                  object.x2());
            });
        if (!objects.empty()) {
            control.startcol = objects.front()->startcol;
            control.endcol = objects.back()->endcol;
        }
    }
}

} // namespace

void of_compute_grid(Analysis& analysis) {
    // `span_columns` uses this count as the last column, so it must be set first.
    analysis.ii_column_count = static_cast<int>(analysis.ids_columns.size());
    const bool ruled =
        analysis.ib_lines && std::ranges::any_of(analysis.ids_lines, [](const LineRow& line) {
            return line.linetype == LineType::Horizontal;
        });

    for (const BandContents& band : contents_by_band(analysis)) {
        if (ruled)
            grid::find_bordering_lines(analysis, band);
        grid::span_rows(analysis, band);
        grid::span_columns(analysis, band);
        grid::align_boxes(analysis, band);
    }
    if (analysis.processing == Processing::Crosstab)
        grid::stack_header_levels(analysis);
    // Stacking renames bands, so a grouping made before it would still keep the header levels
    // apart.
    for (const BandContents& band : contents_by_band(analysis)) {
        grid::place_lines(analysis, band);
        grid::resolve_overlaps(analysis, band);
    }
    span_nested_reports(analysis);
}

} // namespace velquist::xls
