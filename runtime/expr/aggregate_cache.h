#pragma once

#include "runtime/core/value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velquist {

/// What an aggregate was computed from.
struct AggregateInputs {
    std::vector<int> slots;
    /// It also rests on derived values, which any cell may change.
    bool derived = false;
    /// It is the sum of its one slot as that stands.
    bool plain_sum = false;
};

/// The aggregates already computed over one set of rows, so that a total is not summed again for
/// every row that shows it. The row store calls `clear` and `cell_changed`; the evaluator the rest.
class AggregateCache {
public:
    /// Rows came, went or moved, or a name changed its meaning.
    void clear() { series_.clear(); }

    /// One cell was written. Sums of plain columns follow the change without reading the rows
    /// again; other aggregates that may rest on the cell are forgotten.
    void cell_changed(int row, int slot, const Value& before, const Value& after);

    /// `call` is the aggregate's text, which names it within one set of rows.
    std::optional<Value> find(const std::string& call, int first_row, int last_row) const;

    void store(const std::string& call, AggregateInputs inputs, int first_row, int last_row,
               Value result);

private:
    struct Result {
        int last_row = 0;
        Value value;
    };
    /// One aggregate's results by first row: one for each group, or one for all rows.
    struct Series {
        AggregateInputs inputs;
        std::map<int, Result> results;
    };

    std::map<std::string, Series> series_;
};

} // namespace velquist
