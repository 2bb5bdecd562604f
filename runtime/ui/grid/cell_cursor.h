#pragma once

#include "runtime/data/data_store.h"
#include "runtime/data/table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velquist {

/// An edit of the operator's. The row already holds the new value.
struct ItemChange {
    int row = 0;
    std::string column;
    Value previous;
};

/// A place in the table on screen. Rows count from 1, the visible columns from 0.
struct CellPosition {
    int row = 0;
    int column = 0;

    bool operator==(const CellPosition&) const = default;
};

enum class Direction { Backward = -1, Forward = 1 };

/// The current cell of a store and the text being typed into it: the rules of editing, apart from
/// any widget. Typed text is pending, and the row knows nothing of it, until it is accepted.
class CellCursor {
public:
    struct Listeners {
        std::function<void(const ItemChange&)> item_changed;
        std::function<void()> row_changed;
        /// The operator is about to be told why the pending text cannot be stored.
        std::function<void()> refused;
        /// The cursor was moved or typed at, and should be in view.
        std::function<void()> moved;
    };

    CellCursor(DataStore& store, Listeners listeners);

    /// To be called after every change of the store. The cursor stays with its row while it can.
    void follow(const StoreChange& change);

    const std::vector<GridColumn>& columns() const { return columns_; }
    /// Among the visible columns; nothing if none has that name.
    std::optional<int> find_column(std::string_view name) const;
    /// The stored column behind a visible one; null for a computed field.
    const Column* data_column(int column) const;
    bool is_check_box(int column) const;
    bool has_list(int column) const;

    /// Its row is 0 only while there are no rows.
    CellPosition position() const { return position_; }
    /// Whether any cell can ever be typed into.
    bool takes_input() const { return !tab_stops_.empty(); }
    bool is_editable(CellPosition cell) const;
    bool is_ticked(CellPosition cell) const;
    /// The nearest editable cell in tab order, if there is one in that direction.
    std::optional<CellPosition> next_stop(Direction direction) const;

    /// Goes to the cell nearest to `target`, unless the pending text is refused.
    bool move_to(CellPosition target);

    /// The current cell as the operator would type it.
    std::string stored_text() const;
    const std::optional<std::string>& pending_text() const { return pending_; }
    void type(std::string text);
    void discard() { pending_.reset(); }
    /// Stores the pending text. If the column cannot take it, says why and answers false; the text
    /// then stays pending.
    bool accept();
    int refusal_count() const { return refusal_count_; }
    /// What the current cell's list offers.
    std::vector<Code> choices() const;
    /// Stores an entry picked from a list, in place of any pending text.
    void choose(const Value& value);
    void toggle();

private:
    void read_columns();
    void place(CellPosition target);
    Value parse(const std::string& text) const;
    void store(const Value& value);
    bool refuse(const std::string& reason);

    DataStore& store_;
    Listeners listeners_;
    std::vector<GridColumn> columns_;
    std::vector<int> tab_stops_; ///< columns, in tab order
    CellPosition position_;
    RowId row_id_ = 0;
    std::optional<std::string> pending_;
    int refusal_count_ = 0;
};

} // namespace velquist
