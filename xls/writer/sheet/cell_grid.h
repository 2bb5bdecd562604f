#pragma once

#include "xls/writer/cell.h"
#include "xls/writer/sheet/merged_ranges.h"

#include <deque>
#include <memory>

namespace velquist::xls {

class RecordBuffer;

/// The cells and merged ranges of a sheet. Rows and columns count from 1 here, and only here.
class CellGrid {
public:
    /// The same object every time, until the workbook is closed. From now on the cell is written,
    /// if only as a blank. Throws `RuntimeError` for a position beyond the sheet.
    n_xls_cell& of_get_cell(int row, int column);
    /// Null unless the cell has been handed out.
    n_xls_cell* of_find_cell(int row, int column);
    /// Takes the cell back: it is neither found nor written until it is handed out again.
    void of_release_cell(int row, int column);

    /// A range that repeats or overlaps an earlier one is left out, since readers take that for
    /// damage. Throws `RuntimeError` for one that reaches beyond the sheet.
    void of_merge_range(int first_row, int first_column, int last_row, int last_column);

protected:
    /// Makes the anchors' areas agree with the merged ranges and with each other, so that no
    /// position is written twice. Comes before the three writers.
    void settle_areas();
    Blob of_pack_dimensions();
    /// Uses the grid up.
    void of_pack_cell_table(n_xls_workbook& workbook, RecordBuffer& body);
    void of_pack_mergedcells(RecordBuffer& body) const;

private:
    struct n_xls_row {
        /// From column 1 without a gap; growing does not move them.
        std::deque<n_xls_cell> iuo_cells;

        void of_grow_cells(int row, int columns);
    };

    void for_each_cell(const auto& visit);
    void pack_area(n_xls_cell& anchor, n_xls_workbook& workbook, RecordBuffer& body);

    /// Null for a row without cells.
    std::vector<std::unique_ptr<n_xls_row>> iuo_rows;
    MergedRanges ids_merged;
};

} // namespace velquist::xls
