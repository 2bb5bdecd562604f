#pragma once

#include "runtime/core/nullable.h"
#include "xls/writer/biff/record.h"
#include "xls/writer/sheet/merged_ranges.h"

namespace velquist::xls {

/// How a sheet looks when it is opened, and its gridlines and headings. Rows and columns count
/// from 0. A setter with a result gives 1, or -1 after a message, having changed nothing.
class SheetView {
public:
    /// Selects the sheet's tab.
    void of_select() { ib_selected = true; }
    bool is_selected() const { return ib_selected; }

    /// Keeps so many rows and columns in view. The panes beyond them start at `top_row` and
    /// `left_column`, by default right at the split.
    int of_freeze_panes(int rows, int columns, Nullable<int> top_row = null,
                        Nullable<int> left_column = null);
    /// A split that can be moved, `points_down` and `characters_across` from the first cell. The
    /// panes beyond it start by default at row and column 0.
    int of_split_panes(double points_down, double characters_across, Nullable<int> top_row = null,
                       Nullable<int> left_column = null);

    /// The first corner is the active cell.
    int of_set_selection(int first_row, int first_column, int last_row, int last_column);
    int of_set_selection_cell(int row, int column);

    /// From 10 to 400 percent.
    int of_set_zoom(int percent);

    /// 0 hides none, 1 the printed ones (as a new sheet does), any other those on screen too.
    void of_hide_gridlines(int option);
    /// Whether the row numbers and column letters are printed.
    void of_set_print_headers(bool on) { ib_print_headers = on; }

protected:
    Blob of_pack_printheaders() const;
    Blob of_pack_printgridlines() const;
    Blob of_pack_gridset() const;
    Blob of_pack_window2() const;
    Blob of_pack_selection() const;
    /// No bytes at a zoom of 100.
    Blob of_pack_scl() const;
    /// No bytes without panes.
    Blob of_pack_pane() const;

private:
    using n_xls_selection = CellRange;

    /// The split is in cells when frozen, otherwise in twips.
    struct n_xls_panes {
        bool frozen = false;
        int x = 0;
        int y = 0;
        int top_row = 0;
        int left_column = 0;
    };

    int set_panes(const n_xls_panes& panes);
    int active_pane() const;

    bool ib_selected = false;
    Nullable<n_xls_panes> iuo_panes;
    n_xls_selection iuo_selection;
    int ii_zoom = 100;
    bool ib_print_gridlines = false;
    bool ib_screen_gridlines = true;
    bool ib_print_headers = false;
};

} // namespace velquist::xls
