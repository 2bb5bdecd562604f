#pragma once

#include "runtime/data/data_store.h"
#include "runtime/ui/control.h"
#include "runtime/ui/grid/cell_cursor.h"
#include "runtime/ui/pointer_target.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velquist {

class BoardWidget;
class TableInput;
class TableWidget;

/// A store on the screen: `DataWindow dw_1{this, "dw_1", job_types_table()};`
///
/// A grid definition shows as a table that takes the spare room of its window: its headings, rows
/// and totals, while titles and subtotals are left to paper. Any other shows as a painted board of
/// its own size. However many changes a handler makes, the screen is repainted once.
///
/// Typed text is pending, and the row knows nothing of it, until Tab, Enter, a move to another
/// cell, a filter or `accept_text`. Escape drops it, as does the loss of its row.
class DataWindow : public Control, public DataStore {
public:
    /// It is bound to `sqlca`, and has no rows until it is retrieved or filled.
    DataWindow(Window* window, std::string_view name, Definition definition = {});
    DataWindow(Window* window, std::string_view name, std::string_view definition_name);
    ~DataWindow() override;

    using Control::set_visible;
    using DataStore::set_visible;

    /// The current row: 0 only while there are no rows, and 1 after a retrieval. It stays with its
    /// row through insertions, filters and sorts.
    int get_row() const { return cursor_.position().row; }
    /// The current column; empty on a board.
    std::string get_column_name() const;
    /// The row under the last click; 0 if that hit none.
    int get_clicked_row() const { return clicked_row_; }

    /// These make the row or the column current and bring it into view. They accept pending text
    /// first, and drop it if it is refused. Naming no visible column throws `RuntimeError`.
    void scroll_to_row(int row);
    void set_column(std::string_view column);

    /// Stores the pending text, which runs the item-changed handler. Text that the column cannot
    /// take is refused with a message and stays in its cell; whatever needed it should then stop.
    [[nodiscard]] bool accept_text();

    /// Runs once for each edit that changes a value: after the row has taken it and before the
    /// current cell moves. `set_item` never runs it, and what it writes stays.
    void on_item_changed(Handler handler);
    void on_item_changed(std::function<void(const ItemChange&)> handler);
    /// Runs with the text still pending. Afterwards the cursor moves on by one cell, as for Tab.
    void on_enter_key(Handler handler) { enter_key_ = std::move(handler); }
    /// Runs whenever another row becomes current, also through a change made from code.
    void on_row_focus_changed(Handler handler) { row_focus_changed_ = std::move(handler); }

    /// These run after the row that was hit has become current, and also for a click beside the
    /// rows.
    void on_clicked(PointerHandler handler) { clicked_ = std::move(handler); }
    void on_double_clicked(PointerHandler handler) { double_clicked_ = std::move(handler); }
    /// Runs for every movement over a board, and with no object when the pointer leaves it.
    void on_mouse_move(PointerHandler handler) { mouse_move_ = std::move(handler); }

    /// For those who must look at the screen itself; each is hidden while the other shows.
    TableWidget& table() const { return *table_; }
    BoardWidget& board() const { return *board_; }

private:
    void follow(const StoreChange& change);
    void show_presentation();
    void move_to(CellPosition target);
    PointerListeners pointer_listeners();

    CellCursor cursor_;
    std::unique_ptr<TableWidget> table_;
    std::unique_ptr<TableInput> input_;
    std::unique_ptr<BoardWidget> board_;
    int clicked_row_ = 0;

    std::function<void(const ItemChange&)> item_changed_;
    Handler enter_key_;
    Handler row_focus_changed_;
    PointerHandler clicked_;
    PointerHandler double_clicked_;
    PointerHandler mouse_move_;
};

} // namespace velquist
