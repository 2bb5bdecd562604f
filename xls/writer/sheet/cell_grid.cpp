/*
 * Holds a sheet's cells row by row, created on demand, and writes them out as records. For output,
 * `settle_areas` first fixes how far each anchor cell reaches, then the dimensions are taken, and
 * the cell table comes after that because it empties the grid. The merged ranges are kept apart
 * from the cells and outlive them. The `ib_untouched` mark decides whether a cell counts: lookups
 * and writers pass over a cell that bears it.
 */
#include "xls/writer/sheet/cell_grid.h"

#include "runtime/core/error.h"
#include "xls/writer/biff/buffers.h"

#include <algorithm>

namespace velquist::xls {
namespace {

void require_on_sheet(int row, int column) {
    if (row < 1 || row > max_rows || column < 1 || column > max_columns)
        throw RuntimeError("超出了工作表的范围(最多 65536 行、256 列)");
}

// An end that lies before the cell is raised to the cell itself, so an area covers at least one
// position.
CellRange area_of(const n_xls_cell& cell) {
    return {.first_row = cell.iui_row,
            .first_column = cell.iui_col,
            .last_row = std::max(cell.iui_row, cell.iui_last_row),
            .last_column = std::max(cell.iui_col, cell.iui_last_col)};
}

void end_area_at(n_xls_cell& cell, int row, int column) {
    cell.iui_last_row = row;
    cell.iui_last_col = column;
}

void take_over_far_borders(n_xls_format& anchor, const n_xls_format& corner) {
    anchor.ii_border_right = corner.ii_border_right;
    anchor.ii_border_right_color = corner.ii_border_right_color;
    anchor.ii_border_bottom = corner.ii_border_bottom;
    anchor.ii_border_bottom_color = corner.ii_border_bottom_color;
}

} // namespace

void CellGrid::n_xls_row::of_grow_cells(int row, int columns) {
    for (int column = static_cast<int>(iuo_cells.size()) + 1; column <= columns; ++column)
        iuo_cells.push_back({.iui_row = row, .iui_col = column});
}

n_xls_cell& CellGrid::of_get_cell(int row, int column) {
    require_on_sheet(row, column);
    // Resizing moves only the pointers to the rows, and a deque keeps its elements in place when
    // it grows at the end, so references handed out earlier stay valid.
    if (row > std::ssize(iuo_rows))
        iuo_rows.resize(row);
    auto& cells = iuo_rows[row - 1];
    if (!cells)
        cells = std::make_unique<n_xls_row>();
    cells->of_grow_cells(row, column);
    auto& cell = cells->iuo_cells[column - 1];
    // Only the requested cell is marked. Asking for column 5 of an empty row creates five cells,
    // but the first four are still not written.
    cell.ib_untouched = false;
    return cell;
}

n_xls_cell* CellGrid::of_find_cell(int row, int column) {
    if (row < 1 || row > std::ssize(iuo_rows) || !iuo_rows[row - 1])
        return nullptr;
    auto& cells = iuo_rows[row - 1]->iuo_cells;
    if (column < 1 || column > std::ssize(cells) || cells[column - 1].ib_untouched)
        return nullptr;
    return &cells[column - 1];
}

// The object and its contents stay, so a later `of_get_cell` gives back the old values.
void CellGrid::of_release_cell(int row, int column) {
    if (auto* const cell = of_find_cell(row, column))
        cell->ib_untouched = true;
}

void CellGrid::of_merge_range(int first_row, int first_column, int last_row, int last_column) {
    require_on_sheet(first_row, first_column);
    require_on_sheet(last_row, last_column);
    ids_merged.add(CellRange{first_row, first_column, last_row, last_column}.ordered());
}

// Goes by row, then by column. The mark is read just before each visit, so a cell released during
// the walk is skipped; a visitor must not add rows or cells, which would invalidate the iterators.
void CellGrid::for_each_cell(const auto& visit) {
    for (const auto& row : iuo_rows) {
        if (!row)
            continue;
        for (auto& cell : row->iuo_cells)
            if (!cell.ib_untouched)
                visit(cell);
    }
}

void CellGrid::settle_areas() {
    // A copy, so that the anchors' areas are checked against the merged ranges without being
    // written as merged ranges themselves.
    auto areas = ids_merged;
    for_each_cell([&](n_xls_cell& cell) {
        if (!cell.is_anchor())
            return;
        const auto area = area_of(cell);
        require_on_sheet(area.last_row, area.last_column);
        // A merged range starting at the anchor overrides the anchor's own end. Any other area is
        // kept if it is free; if it collides, the anchor shrinks to its own cell. The earlier
        // anchor in the walk wins.
        if (const auto* const merged = ids_merged.starting_at(cell.iui_row, cell.iui_col))
            end_area_at(cell, merged->last_row, merged->last_column);
        else if (areas.add(area))
            end_area_at(cell, area.last_row, area.last_column);
        else
            end_area_at(cell, cell.iui_row, cell.iui_col);
    });
}

Blob CellGrid::of_pack_dimensions() {
    CellRange used{.first_row = max_rows, .first_column = max_columns};
    for_each_cell([&](const n_xls_cell& cell) {
        const auto area = area_of(cell);
        used = {.first_row = std::min(used.first_row, area.first_row),
                .first_column = std::min(used.first_column, area.first_column),
                .last_row = std::max(used.last_row, area.last_row),
                .last_column = std::max(used.last_column, area.last_column)};
    });
    // No cell was visited, so the range is still at its starting values. An empty sheet is written
    // as rows 0 to 0 and columns 0 to 256.
    if (used.last_row == 0)
        used = {.first_row = 1, .first_column = 1, .last_row = 0, .last_column = max_columns};
    // The record counts from 0 and names the first row and column that are no longer used.
    return Record(RecordId::Dimensions)
        .u32(used.first_row - 1)
        .u32(used.last_row)
        .u16(used.first_column - 1)
        .u16(used.last_column)
        .u16(0);
}

void CellGrid::of_pack_cell_table(n_xls_workbook& workbook, RecordBuffer& body) {
    for_each_cell([&](n_xls_cell& cell) {
        if (cell.is_anchor())
            pack_area(cell, workbook, body);
        else
            body.of_append_record(cell.of_build(workbook));
    });
    // This destroys the cells, so references from `of_get_cell` end here.
    iuo_rows.clear();
}

void CellGrid::pack_area(n_xls_cell& anchor, n_xls_workbook& workbook, RecordBuffer& body) {
    // The far corner's cell supplies the right and bottom borders of the whole area. This has to
    // happen before the anchor is built and before the loop releases the corner.
    if (const auto* const corner = of_find_cell(anchor.iui_last_row, anchor.iui_last_col))
        take_over_far_borders(anchor.iuo_format, corner->iuo_format);
    body.of_append_record(anchor.of_build(workbook));

    for (int row = anchor.iui_row; row <= anchor.iui_last_row; ++row) {
        // The anchor's own position is already written. For an area from row 2, column 2 to row 3,
        // column 3, blanks go to (2,3), (3,2) and (3,3).
        const int first_covered = row == anchor.iui_row ? anchor.iui_col + 1 : anchor.iui_col;
        for (int column = first_covered; column <= anchor.iui_last_col; ++column) {
            // Releasing the covered cell keeps the walk in `of_pack_cell_table` from writing this
            // position a second time.
            of_release_cell(row, column);
            body.of_append_record(anchor.of_build_blank(row, column));
        }
    }
}

void CellGrid::of_pack_mergedcells(RecordBuffer& body) const {
    // Each range gets a record of its own. Rows 2 to 4 and columns 2 to 3 are written as 1, 3, 1,
    // 2.
    constexpr int ranges_in_record = 1;
    for (const auto& range : ids_merged.all())
        body.of_append_record(Record(RecordId::MergedCells)
                                  .u16(ranges_in_record)
                                  .u16(range.first_row - 1)
                                  .u16(range.last_row - 1)
                                  .u16(range.first_column - 1)
                                  .u16(range.last_column - 1));
}

} // namespace velquist::xls
