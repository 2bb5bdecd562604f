#pragma once

#include "runtime/core/value.h"
#include "runtime/expr/aggregate_cache.h"

#include <optional>
#include <string_view>

namespace velquist {

/// What a name in an expression stands for: a column, a computed field or a retrieval argument.
struct NamedSlot {
    /// The store's own number for it, handed back to `RowSource::value`.
    int slot = 0;
    /// The value is derived from other cells, so a change to any cell may change it.
    bool computed = false;
};

/// The names that an expression may use. Asked only while the expression is parsed.
class NameScope {
public:
    virtual ~NameScope() = default;

    /// `name` arrives in lower case. Nothing when there is no such name.
    virtual std::optional<NamedSlot> find_name(std::string_view name) const = 0;
};

/// Rows `first` to `last`, counted from 1; empty when `last` is below `first`.
struct RowRange {
    int first = 1;
    int last = 0;
};

/// The rows that an expression is evaluated against, counted from 1.
///
/// The source remembers the aggregates computed over it: whoever changes its rows tells
/// `aggregates()`. `value` may itself evaluate an expression; the evaluator catches cycles.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual int row_count() const = 0;
    /// A column reads null in row 0 and past the last row.
    virtual Value value(int row, int slot) const = 0;
    /// What `lookupdisplay` answers: the text that a code table or drop-down shows for the cell.
    virtual Value display_value(int row, int slot) const { return value(row, slot); }
    /// The rows that share `row`'s group at `level` (1 is outermost); nothing without that level.
    virtual std::optional<RowRange> group_rows(int /*level*/, int /*row*/) const {
        return std::nullopt;
    }
    /// What `page()` and `pagecount()` answer.
    virtual int page() const { return 1; }
    virtual int page_count() const { return 1; }

    AggregateCache& aggregates() const { return aggregates_; }

private:
    mutable AggregateCache aggregates_;
};

} // namespace velquist
