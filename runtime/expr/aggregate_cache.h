#pragma once

#include "runtime/core/value.h"

#include <map>
#include <optional>
#include <string>

namespace velquist {

/// The aggregates already computed over one set of rows, so that a total is not summed again for
/// every row that shows it. The row store calls `clear` and `cell_changed`; the evaluator the rest.
class AggregateCache {
public:
    /// Rows came, went or moved, or a name changed its meaning.
    void clear() { series_.clear(); }

    /// One cell was written. Sums of plain columns follow the change without reading the rows
    /// again; every other aggregate is forgotten.
    void cell_changed(int row, int slot, const Value& before, const Value& after);

    /// `call` is the aggregate's text, which names it within one set of rows.
    std::optional<Value> find(const std::string& call, int first_row, int last_row) const;

    /// `summed_slot` is given when the aggregate is the sum of that plain column.
    void store(const std::string& call, std::optional<int> summed_slot, int first_row, int last_row,
               Value result);

private:
    struct Result {
        int last_row = 0;
        Value value;
    };
    /// One aggregate's results by first row: one for each group, or one for all rows.
    struct Series {
        std::optional<int> summed_slot;
        std::map<int, Result> results;
    };

    std::map<std::string, Series> series_;
};

} // namespace velquist
