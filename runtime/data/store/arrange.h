#pragma once

#include "runtime/data/store/row_view.h"

/// Filtering and sorting. Both see all live rows, so a condition's aggregates and row numbers do
/// not depend on the filter before it. A failure throws before any row has moved.
namespace velquist::data {

struct SortKey {
    Expression expression;
    bool descending = false;
};

/// Reads "bmmc A, abs(je) D"; blank criteria have no keys.
std::vector<SortKey> parse_sort(std::string_view criteria, const Scope& scope);
/// Nothing for a blank condition, which admits every row.
std::optional<Expression> parse_filter(std::string_view condition, const Scope& scope);

void sort_rows(RowSet& rows, std::string_view criteria, const Surroundings& surroundings);
void filter_rows(RowSet& rows, std::string_view condition, const Surroundings& surroundings);

} // namespace velquist::data
