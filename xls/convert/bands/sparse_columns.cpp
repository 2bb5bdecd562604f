#include "xls/convert/bands/sparse_columns.h"

#include "xls/writer/sheet/cell_grid.h"

#include <algorithm>

namespace velquist::xls {

SparseColumns::SparseColumns(const Analysis& analysis, std::string_view reportname, CellGrid& sheet,
                             std::vector<SparseRun>& finished)
    : sheet_(sheet), finished_(finished) {
    for (const ColumnRow& column : analysis.ids_columns)
        if (column.sparse && column.reportname == reportname)
            runs_.push_back({.column = &column});
}

bool SparseColumns::repeats(const ObjectRow& object, const std::string& value,
                            const BandInstance& detail) {
    const auto run = std::ranges::find_if(
        runs_, [&](const OpenRun& open) { return open.column->name == object.name; });
    if (run == runs_.end())
        return false;

    const int row = detail.sheet_row + object.startrow;
    if (detail.data_row == 1) {
        *run = {run->column, row, value};
        return false;
    }
    // A column to the left, or a group band, has already restarted the run at this row.
    if (run->beginrow >= row && !detail.is_last()) {
        run->priorvalue = value;
        return false;
    }
    if (value == run->priorvalue)
        return !detail.is_last() ||
               finish(*run, object.startcol, detail.sheet_row + object.endrow, object.endcol);

    const int endrow = last_row_of(*run, object.startcol, detail.sheet_row);
    finish(*run, object.startcol, endrow, object.endcol);
    *run = {run->column, row, value};
    for (OpenRun& other : runs_) {
        if (const int column = other.column->startcol; column > object.startcol) {
            finish(other, column, endrow, column);
            other = {other.column, endrow + 1, value};
        }
    }
    return false;
}

void SparseColumns::end_all_runs(int sheet_row) {
    for (OpenRun& run : runs_) {
        finish(run, run.column->startcol, sheet_row, run.column->startcol);
        run = {run.column, sheet_row + 1, ""};
    }
}

/// A run of a single row is not worth recording; answers whether this one was.
bool SparseColumns::finish(const OpenRun& run, int startcol, int endrow, int endcol) {
    if (run.beginrow < 1 || endrow <= run.beginrow)
        return false;
    finished_.push_back({run.beginrow, startcol, endrow, std::min(endcol, max_columns)});
    return true;
}

/// Below its first row a run goes on, as far as `limit`, while the cells stay alike: that is empty,
/// unless another object of the band stands in the column.
int SparseColumns::last_row_of(const OpenRun& run, int column, int limit) {
    const auto text_in = [&](int row) -> const std::string& {
        return sheet_.of_get_cell(row, column).is_value;
    };
    int row = run.beginrow;
    while (row < limit && text_in(row + 1) == text_in(run.beginrow + 1))
        ++row;
    return row;
}

} // namespace velquist::xls
