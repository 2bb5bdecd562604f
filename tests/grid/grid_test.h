/*
 * Provides the window and fixture that the grid tests share: a dialog with a DataWindow between a
 * text field and a button, and helpers to open it with rows and to name the current cell. A test
 * calls show first; only then do the drivers have an open window to act on.
 */
#pragma once

#include "runtime/data/registry.h"
#include "runtime/ui/controls.h"
#include "tests/support/gui/grid_driver.h"
#include "tests/support/gui/gui_test.h"

namespace velquist::test {

inline constexpr WindowHandle<> w_grid{"w_grid"};

/// A DataWindow between two other controls.
class GridWindow final : public Window {
public:
    // The definition is moved into dw_1 here, while the other two controls use their own
    // initialisers.
    explicit GridWindow(Definition definition)
        : Window({.title = "表格", .kind = WindowKind::Dialog, .size = {820, 420}}),
          dw_1(this, "dw_1", std::move(definition)) {
        set_layout(VBox{sle_1, dw_1, HBox{Stretch{}, cb_1}});
    }

    SingleLineEdit sle_1{this, "sle_1"};
    DataWindow dw_1;
    Button cb_1{this, "cb_1", faces::save};
};

class GridTest : public GuiTest {
protected:
    /// Opens the window on those rows, with the focus in the grid.
    DataWindow& show(Definition definition, const std::vector<std::vector<Value>>& rows = {}) {
        // The order matters: the window is registered before it is opened, and the rows are loaded
        // before the grid takes the focus. The returned reference belongs to the open window.
        register_window<GridWindow>(w_grid, std::move(definition));
        open(w_grid);
        auto& control = window.control<DataWindow>("dw_1");
        for (const std::vector<Value>& row : rows)
            control.load_row(row);
        control.set_focus();
        settle();
        return control;
    }

    /// "2 pay"
    std::string cursor() const {
        return std::to_string(grid->get_row()) + ' ' + grid->get_column_name();
    }

    // Declared before grid, which is built from it. Both exist before a derived fixture's members,
    // so those may call show in their initialisers.
    const WindowDriver window{w_grid};
    const GridDriver grid{window};
};

} // namespace velquist::test
