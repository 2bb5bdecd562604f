/*
 * Keeps aggregate results by the text of the call and the range of rows, and adjusts or drops them
 * when a cell changes. Within one call the ranges never overlap: `store` clears whatever a new
 * range touches, and `cell_changed` can then find the one range around a row with a single search.
 */
#include "runtime/expr/aggregate_cache.h"

#include <algorithm>

namespace velquist {
namespace {

// Null counts as zero, so a cell that goes from null to 5 raises the sum by 5.
Decimal amount_of(const Value& value) {
    const auto* number = value.get_if<Decimal>();
    return number ? *number : Decimal();
}

bool rests_on(const AggregateInputs& inputs, int slot) {
    return inputs.derived || std::ranges::count(inputs.slots, slot) > 0;
}

} // namespace

void AggregateCache::cell_changed(int row, int slot, const Value& before, const Value& after) {
    if (series_.empty())
        return;
    const bool is_amount = after.is_null() || after.type() == ValueType::Number;
    // Dropping comes first, so whatever the loop below still finds resting on this slot is a plain
    // sum that can be adjusted.
    std::erase_if(series_, [&](const auto& entry) {
        const AggregateInputs& inputs = entry.second.inputs;
        return rests_on(inputs, slot) && !(inputs.plain_sum && is_amount);
    });
    for (auto& [call, series] : series_) {
        if (!rests_on(series.inputs, slot))
            continue;
        // Steps back to the last range that starts at or before the row. With ranges 1–3 and 7–9,
        // row 5 finds 1–3, which ends too early, so nothing is adjusted.
        auto result = series.results.upper_bound(row);
        if (result == series.results.begin() || (--result)->second.last_row < row)
            continue;
        auto& sum = result->second.value;
        sum = amount_of(sum) - amount_of(before) + amount_of(after);
    }
}

std::optional<Value> AggregateCache::find(const std::string& call, int first_row,
                                          int last_row) const {
    const auto series = series_.find(call);
    if (series == series_.end())
        return std::nullopt;
    const auto result = series->second.results.find(first_row);
    if (result == series->second.results.end() || result->second.last_row != last_row)
        return std::nullopt;
    return result->second.value;
}

void AggregateCache::store(const std::string& call, AggregateInputs inputs, int first_row,
                           int last_row, Value result) {
    auto& series = series_[call];
    series.inputs = std::move(inputs);
    // Groups may have been redrawn; `cell_changed` relies on ranges that do not overlap.
    auto& results = series.results;
    // With 1–5 and 6–9 stored, a new range 4–7 first finds 6–9, then steps back because 1–5
    // reaches row 4, and both are erased.
    auto overlapping = results.lower_bound(first_row);
    if (overlapping != results.begin() && std::prev(overlapping)->second.last_row >= first_row)
        --overlapping;
    results.erase(overlapping, results.upper_bound(last_row));
    results[first_row] = {last_row, std::move(result)};
}

} // namespace velquist
