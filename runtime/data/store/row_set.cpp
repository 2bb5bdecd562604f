/*
 * Keeps rows in one sequence, `all_`, which holds every buffer, and beside it `shown_`, the shown
 * rows in the same relative order. Both lists share the row objects, so a flag set through one is
 * seen through the other. Whatever moves a row must keep its `buffer` and its place in `shown_` in
 * agreement.
 */
#include "runtime/data/store/row_set.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velquist::data {
namespace {

RowId next_row_id() {
    // One counter serves all row sets, so rows of different sets never share an id. The first is
    // 1.
    static RowId last = 0;
    return ++last;
}

void copy_rows(const RowList& rows, RowList& target, bool (*wanted)(Buffer)) {
    std::ranges::copy_if(rows, std::back_inserter(target),
                         [wanted](const auto& row) { return wanted(row->buffer); });
}

} // namespace

bool Row::was_written(int column) const {
    return !written.empty() && written[static_cast<std::size_t>(column - 1)];
}

void Row::mark_written(int column) {
    // The first write makes the vector non-empty, which is what `status` and `needs_saving` look
    // at.
    written.resize(cells.size());
    written[static_cast<std::size_t>(column - 1)] = true;
}

RowStatus Row::status() const {
    if (stored)
        return written.empty() ? RowStatus::Unchanged : RowStatus::Modified;
    return written.empty() ? RowStatus::New : RowStatus::NewModified;
}

RowList RowSet::live() const {
    RowList rows;
    copy_rows(all_, rows, [](Buffer buffer) { return buffer != Buffer::Deleted; });
    return rows;
}

int RowSet::insert(std::vector<Value> cells, bool stored, int before) {
    const auto row = std::make_shared<Row>(
        Row{.id = next_row_id(), .cells = std::move(cells), .stored = stored});
    if (!row_at(shown_, before)) {
        all_.push_back(row);
        shown_.push_back(row);
        return static_cast<int>(shown_.size());
    }
    const auto place = shown_.begin() + (before - 1);
    // `all_` comes first, since inserting into `shown_` invalidates `place`. Hidden rows just
    // ahead of the shown row stay ahead of the new one.
    all_.insert(std::ranges::find(all_, *place), row);
    shown_.insert(place, row);
    return before;
}

void RowSet::remove(int number) {
    // The row leaves only `shown_`; it stays in `all_` so that its deletion can still be saved.
    const auto place = shown_.begin() + (number - 1);
    (*place)->buffer = Buffer::Deleted;
    shown_.erase(place);
}

void RowSet::reorder(RowList order) {
    // `order` has just the live rows, so without this the pending deletions would be lost.
    copy_rows(all_, order, [](Buffer buffer) { return buffer == Buffer::Deleted; });
    all_ = std::move(order);
    shown_.clear();
    copy_rows(all_, shown_, [](Buffer buffer) { return buffer == Buffer::Shown; });
}

void RowSet::show_only(RowList rows) {
    // All are hidden before the chosen are shown, because a row may be in both lists.
    for (const auto& row : shown_)
        row->buffer = Buffer::Filtered;
    shown_ = std::move(rows);
    for (const auto& row : shown_)
        row->buffer = Buffer::Shown;
}

void RowSet::forget_stored_copies() {
    for (const auto& row : all_) {
        // Deleted rows lose `stored` too and so need no deleting. Rows that were not stored keep
        // their written flags as they are.
        if (!std::exchange(row->stored, false) || row->buffer == Buffer::Deleted)
            continue;
        row->written.assign(row->cells.size(), true);
    }
}

void RowSet::forget_changes() {
    for (const auto& row : all_) {
        row->written.clear();
        // It stays in the sequence: a rollback may yet make it wait for deletion again.
        if (row->buffer == Buffer::Deleted)
            row->stored = false;
    }
}

} // namespace velquist::data
