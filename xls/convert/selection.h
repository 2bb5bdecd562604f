#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

namespace velquist::xls {

/// Some rows of a working table in an order of their own. It is a snapshot: changing a row neither
/// moves nor drops it. It is valid until the table gains or loses a row.
template <typename Row>
using Selection = std::vector<Row*>;

/// The rows of `table` that pass `keep`, in the table's order.
template <typename Table, typename Predicate>
auto rows_where(Table& table, Predicate keep) {
    std::vector<decltype(table.data())> rows;
    for (auto& row : table)
        if (std::invoke(keep, row))
            rows.push_back(&row);
    return rows;
}

/// `rows` by ascending `key`; ties keep their order.
template <typename Row, typename Key>
Selection<Row> sorted_by(Selection<Row> rows, Key key) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) {
        return std::invoke(key, *a) < std::invoke(key, *b);
    });
    return rows;
}

template <typename Row>
std::span<Row* const> before(const Selection<Row>& rows, std::size_t index) {
    return std::span(rows).first(index);
}

template <typename Row>
std::span<Row* const> after(const Selection<Row>& rows, std::size_t index) {
    return std::span(rows).subspan(index + 1);
}

/// The first of `rows`, a selection or a stretch of one, that `matches`; null when none does.
template <typename Rows, typename Predicate>
auto* first_of(const Rows& rows, Predicate matches) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const auto* row) { return matches(*row); });
    return found == rows.end() ? nullptr : *found;
}

/// Like `first_of`, searching from the end.
template <typename Rows, typename Predicate>
auto* last_of(const Rows& rows, Predicate matches) {
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const auto* row) { return matches(*row); });
    return found == rows.rend() ? nullptr : *found;
}

} // namespace velquist::xls
