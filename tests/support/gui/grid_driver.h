#pragma once

#include "runtime/ui/data_window.h"
#include "tests/support/gui/window_driver.h"

#include <string>
#include <string_view>
#include <vector>

class QPoint;

namespace velquist::test {

/// Works a DataWindow control with real clicks and key presses:
///
///     const GridDriver grid(window, "dw_1");
///     grid.fill(2, "gz1", "3500\n");
///
/// Rows count from 1. Naming a row, a column or an object that does not show throws.
class GridDriver {
public:
    explicit GridDriver(WindowDriver window, std::string_view control = "dw_1")
        : window_(window), control_(control) {}

    /// For reading rows and the current cell: `grid->get_item_decimal(2, "gz20")`.
    DataWindow* operator->() const { return &window_.control<DataWindow>(control_); }

    /// These scroll the cell into view first. Without a column they take the leftmost.
    void click(int row, std::string_view column = "") const;
    void double_click(int row, std::string_view column = "") const;
    void click_below_rows() const;
    /// Clicks the cell and types `text` in place of what it holds. The text stays pending unless
    /// it ends in "\t" or "\n".
    void fill(int row, std::string_view column, std::string_view text) const;
    /// Opens the cell's drop-down list by its arrow and clicks the entry.
    void choose(int row, std::string_view column, std::string_view entry) const;
    /// Opens that list, reads it and closes it again.
    std::vector<std::string> choices(int row, std::string_view column) const;

    /// What the table shows: the headings of the visible columns, and formatted cells.
    std::vector<std::string> headings() const;
    std::string text(int row, std::string_view column) const;
    /// Each row's cells with "|" between them.
    std::vector<std::string> rows() const;
    std::string total(std::string_view column) const;
    /// Whether the whole cell is on the screen, without scrolling.
    bool in_view(int row, std::string_view column) const;

    /// For a painted board. An empty name stands for a spot beside the board.
    void point_at(std::string_view object) const;
    void click_object(std::string_view object) const;

private:
    DataWindow& grid() const { return *operator->(); }
    std::vector<GridColumn> shown_columns() const;
    CellPosition position_of(int row, std::string_view column) const;
    QPoint reach_cell(int row, std::string_view column, bool at_arrow = false) const;
    QPoint reach_object(std::string_view object) const;

    WindowDriver window_;
    std::string control_;
};

} // namespace velquist::test
