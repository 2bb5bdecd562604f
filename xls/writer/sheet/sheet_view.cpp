/*
 * Holds how a sheet is shown and packs it into BIFF records. Freezing and splitting share one set
 * of panes, so the later successful call replaces the earlier. The panes feed three records that
 * must agree: Window2 takes the frozen flag, Pane the split itself, and Selection the number of
 * the active pane.
 */
#include "xls/writer/sheet/sheet_view.h"

namespace velquist::xls {
namespace {

Blob switch_record(RecordId id, bool on) {
    return Record(id).u16(on ? 1 : 0);
}

} // namespace

int SheetView::of_freeze_panes(int rows, int columns, Nullable<int> top_row,
                               Nullable<int> left_column) {
    if (!accept_row(rows) || !accept_column(columns))
        return -1;
    // The split is counted in cells: 1 row and 0 columns give y = 1 and x = 0, and the lower pane
    // starts at row 1 unless top_row says otherwise.
    return set_panes({.frozen = true,
                      .x = columns,
                      .y = rows,
                      .top_row = top_row.value_or(rows),
                      .left_column = left_column.value_or(columns)});
}

int SheetView::of_split_panes(double points_down, double characters_across, Nullable<int> top_row,
                              Nullable<int> left_column) {
    // A split is measured from the window's corner, so it takes in the headings.
    constexpr double heading_width = 390;
    constexpr double heading_height = 255;
    constexpr double twips_per_character = 113.879;
    // 10 characters across give 10 * 113.879 + 390, so x is 1528 twips. The frozen flag is left at
    // its default of false, which marks x and y as twips.
    return set_panes(
        {.x = truncated(characters_across * twips_per_character + heading_width, INT16_MAX),
         .y = truncated(points_down * twips_per_point + heading_height, INT16_MAX),
         .top_row = top_row.value_or(0),
         .left_column = left_column.value_or(0)});
}

int SheetView::set_panes(const n_xls_panes& panes) {
    // Checked before the assignment, so a bad pane start keeps the earlier panes.
    if (!accept_row(panes.top_row) || !accept_column(panes.left_column))
        return -1;
    iuo_panes = panes;
    return 1;
}

int SheetView::of_set_selection(int first_row, int first_column, int last_row, int last_column) {
    if (!accept_rows(first_row, last_row) || !accept_columns(first_column, last_column))
        return -1;
    iuo_selection = {first_row, first_column, last_row, last_column};
    return 1;
}

int SheetView::of_set_selection_cell(int row, int column) {
    return of_set_selection(row, column, row, column);
}

int SheetView::of_set_zoom(int percent) {
    if (percent < 10 || percent > 400)
        return refuse("Zoom factor outside range: 10-400");
    ii_zoom = percent;
    return 1;
}

void SheetView::of_hide_gridlines(int option) {
    // Option 0 turns both flags on, 1 leaves only the screen's, and any other value turns both
    // off.
    ib_print_gridlines = option == 0;
    ib_screen_gridlines = option == 0 || option == 1;
}

Blob SheetView::of_pack_printheaders() const {
    return switch_record(RecordId::PrintHeaders, ib_print_headers);
}

Blob SheetView::of_pack_printgridlines() const {
    return switch_record(RecordId::PrintGridlines, ib_print_gridlines);
}

Blob SheetView::of_pack_gridset() const {
    // Holds the opposite of PrintGridlines: 1 when gridlines are not printed, 0 when they are.
    return switch_record(RecordId::GridSet, !ib_print_gridlines);
}

Blob SheetView::of_pack_window2() const {
    constexpr int headings_zeros_and_outlines = 0x04B4;
    constexpr int gridlines = 0x0002;
    constexpr int frozen = 0x0008;
    constexpr int selected = 0x0200;
    constexpr int gridline_color = 64;
    // The presence test comes first because a sheet without panes has no flag to read.
    const bool is_frozen = iuo_panes.has_value() && iuo_panes->frozen;
    // A new sheet gives 0x04B4 | 0x0002 = 0x04B6; frozen panes make that 0x04BE, and selecting the
    // tab adds 0x0200.
    return Record(RecordId::Window2)
        .u16(headings_zeros_and_outlines | (ib_screen_gridlines ? gridlines : 0) |
             (is_frozen ? frozen : 0) | (ib_selected ? selected : 0))
        .u16(0) // The first row and column in view.
        .u16(0)
        .u32(gridline_color)
        .u32(0) // The two cached zooms.
        .u32(0);
}

Blob SheetView::of_pack_scl() const {
    if (ii_zoom == 100)
        return {};
    // The zoom is a fraction, numerator first: 75 percent is written as 75 over 100.
    return Record(RecordId::Scl).u16(ii_zoom).u16(100);
}

/// The one beyond every split: 0 lower right, 1 upper right, 2 lower left, 3 upper left.
int SheetView::active_pane() const {
    // Without panes both splits read as 0, which gives 3. Freezing only rows leaves x at 0 and
    // gives 2, the lower left.
    const auto panes = iuo_panes.value_or({});
    return (panes.x == 0 ? 2 : 0) + (panes.y == 0 ? 1 : 0);
}

Blob SheetView::of_pack_pane() const {
    if (iuo_panes.is_null())
        return {};
    return Record(RecordId::Pane)
        .u16(iuo_panes->x)
        .u16(iuo_panes->y)
        .u16(iuo_panes->top_row)
        .u16(iuo_panes->left_column)
        .u16(active_pane());
}

Blob SheetView::of_pack_selection() const {
    constexpr int active_range = 0;
    constexpr int range_count = 1;
    // Only the range is put in order; the active cell stays the first corner given. Selecting from
    // (5, 3) to (2, 1) writes 5, 3 as the active cell, then rows 2 to 5 and columns 1 to 3.
    // Columns take one byte each, unlike rows.
    const auto range = iuo_selection.ordered();
    return Record(RecordId::Selection)
        .u8(active_pane())
        .u16(iuo_selection.first_row)
        .u16(iuo_selection.first_column)
        .u16(active_range)
        .u16(range_count)
        .u16(range.first_row)
        .u16(range.last_row)
        .u8(range.first_column)
        .u8(range.last_column);
}

} // namespace velquist::xls
