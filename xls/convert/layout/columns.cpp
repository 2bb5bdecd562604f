#include "runtime/core/error.h"
#include "xls/convert/layout/layout.h"
#include "xls/convert/selection.h"
#include "xls/writer/limits.h"

#include <tuple>

namespace velquist::xls {
namespace {

/// In layout units: how far from the outermost vertical lines a line must be to divide the table.
constexpr Length inner_line_clearance = 50;
/// In layout units.
constexpr Length narrowest_margin = 20;

int last_column(const Analysis& analysis) {
    return analysis.ii_first_column - 1 + static_cast<int>(analysis.ids_columns.size());
}

/// In a grid every object of the detail band is a column, and nothing else counts.
void build_grid_columns(Analysis& analysis) {
    const auto cells = rows_where(analysis.ids_objects, [](const ObjectRow& object) {
        return object.band == "detail" && !object.is_pseudo();
    });
    for (const ObjectRow* object :
         sorted_by(cells, [](const ObjectRow& cell) { return std::tuple(cell.x, cell.y); })) {
        analysis.ids_columns.push_back({.reportname = object->reportname,
                                        .name = object->name,
                                        .x = object->x,
                                        .width = object->width,
                                        .startcol = last_column(analysis) + 1,
                                        .sparse = object->sparse});
    }
    analysis.ib_lines = false;
}

/// Opens a column at `x`, unless that is within the tolerance of the last column's left edge or
/// before it. Answers the number of what is then the last column.
int reach(Analysis& analysis, const std::string& name, Length x, Length width) {
    std::vector<ColumnRow>& columns = analysis.ids_columns;
    ColumnRow next{.name = name, .x = x, .startcol = last_column(analysis) + 1};
    if (columns.empty()) {
        columns.push_back(next);
    } else if (const Length gap = x - columns.back().x; gap > analysis.ii_y_tolerance) {
        columns.back().width = gap;
        next.width = width;
        columns.push_back(next);
    }
    return last_column(analysis);
}

template <typename Predicate>
void open_columns_at_objects(Analysis& analysis, Predicate counts) {
    for (ObjectRow* object : sorted_by(rows_where(analysis.ids_objects, counts), &ObjectRow::x))
        object->startcol = object->endcol = reach(analysis, object->name, object->x, object->width);
}

/// The vertical lines from left to right or, when those are not to be used, the horizontal ones.
Selection<LineRow> column_lines(Analysis& analysis) {
    const LineType wanted = analysis.ib_lines ? LineType::Vertical : LineType::Horizontal;
    const auto lines = rows_where(analysis.ids_lines,
                                  [&](const LineRow& line) { return line.linetype == wanted; });
    if (analysis.ib_lines)
        return sorted_by(lines, &LineRow::x1);
    return sorted_by(
        lines, [](const LineRow& line) { return std::tie(line.reportname, line.band, line.y1); });
}

/// Whether the vertical lines draw a table, and not just a frame.
bool has_inner_line(const Selection<LineRow>& lines, Units units) {
    const Length clearance = from_layout_units(inner_line_clearance, units, Axis::Horizontal);
    return first_of(lines, [&](const LineRow& line) {
               return line.band == lines.front()->band && line.x1 > lines.front()->x1 + clearance &&
                      line.x2 < lines.back()->x2 - clearance;
           }) != nullptr;
}

/// Columns begin at the left edges of the objects; within a ruled table, at its lines instead.
void build_free_columns(Analysis& analysis) {
    const Selection<LineRow> lines = column_lines(analysis);
    const bool ruled = analysis.ib_lines && has_inner_line(lines, analysis.is_units);
    analysis.ib_lines = ruled;

    open_columns_at_objects(analysis, [&](const ObjectRow& object) {
        return !object.is_pseudo() && object.name != report_title && object.band != "footer" &&
               (!ruled || object.x < lines.front()->x1);
    });
    for (LineRow* line : lines)
        line->startcol = line->endcol = reach(analysis, line->name, line->x1, line->x2 - line->x1);
    if (ruled) {
        open_columns_at_objects(
            analysis, [&](const ObjectRow& object) { return object.x > lines.back()->x2; });
    }
}

void add_margin_column(Analysis& analysis) {
    std::vector<ColumnRow>& columns = analysis.ids_columns;
    const Length width =
        std::max(columns.front().x,
                 from_layout_units(narrowest_margin, analysis.is_units, Axis::Horizontal));
    columns.insert(columns.begin(), {.x = -width, .width = width, .startcol = 1});
}

} // namespace

void of_build_columns(Analysis& analysis) {
    analysis.ii_first_column = std::clamp(analysis.ii_first_column, 1, 2);
    if (analysis.processing == Processing::Other)
        build_free_columns(analysis);
    else
        build_grid_columns(analysis);
    if (last_column(analysis) > max_columns)
        throw RuntimeError("报表的列数不能大于256列,生成文件失败!");
    if (analysis.ii_first_column > 1 && !analysis.ids_columns.empty())
        add_margin_column(analysis);
}

} // namespace velquist::xls
