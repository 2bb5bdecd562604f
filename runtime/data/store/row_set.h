#pragma once

#include "runtime/data/data_store.h"

#include <deque>
#include <memory>
#include <vector>

namespace velquist::data {

enum class Buffer { Shown, Filtered, Deleted };

struct Row {
    RowId id = 0;
    std::vector<Value> cells;
    Buffer buffer = Buffer::Shown;
    bool stored = false;       ///< the database has it
    std::vector<bool> written; ///< by cell, since it was last stored; empty if none was

    const Value& cell(int column) const { return cells[static_cast<std::size_t>(column - 1)]; }
    Value& cell(int column) { return cells[static_cast<std::size_t>(column - 1)]; }
    bool was_written(int column) const;
    void mark_written(int column);

    bool needs_saving() const { return buffer != Buffer::Deleted && !written.empty(); }
    bool needs_deleting() const { return buffer == Buffer::Deleted && stored; }
    RowStatus status() const;
};

/// Rows are shared so that a transaction can still restore their flags after the store is gone.
using RowList = std::deque<std::shared_ptr<Row>>;

/// The row at `number`, counted from 1, or the null pointer.
inline Row* row_at(const RowList& rows, int number) {
    const bool exists = number >= 1 && number <= std::ssize(rows);
    return exists ? rows[static_cast<std::size_t>(number - 1)].get() : nullptr;
}

/// The three buffers. All rows stay in one sequence and merely carry their buffer's name, so a row
/// that a filter gives back is where it was.
class RowSet {
public:
    const RowList& all() const { return all_; }
    const RowList& shown() const { return shown_; }
    /// The shown and the filtered rows.
    RowList live() const;

    /// Adds a shown row before the shown row `before`, or else at the end; answers its number.
    int insert(std::vector<Value> cells, bool stored, int before = 0);
    /// Moves a shown row among the deleted.
    void remove(int number);
    /// `order` is a permutation of the live rows.
    void reorder(RowList order);
    /// Shows just these live rows, which are in the order of the sequence.
    void show_only(RowList rows);
    void forget_changes();
    /// What `DataStore::count_as_unstored` promises.
    void forget_stored_copies();

private:
    RowList all_;
    RowList shown_;
};

} // namespace velquist::data
