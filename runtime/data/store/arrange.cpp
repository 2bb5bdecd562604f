/*
 * Parses sort and filter texts into expressions and applies them to a row set. Both operations
 * take the live rows, evaluate over a view of them, and hand the outcome back to the row set as
 * their last step. Sorting passes on the same rows in a new order, filtering the list of rows to
 * show.
 */
#include "runtime/data/store/arrange.h"

#include "runtime/core/text.h"
#include "runtime/expr/quote.h"

#include <algorithm>

namespace velquist::data {
namespace {

/// Takes `rest` up to its first comma outside quotes and parentheses.
std::string take_criterion(std::string_view& rest) {
    const std::string_view start = rest;
    int depth = 0;
    // Commas inside parentheses or quotes belong to the expression: "if(a, b, c) D, je" first
    // yields "if(a, b, c) D", then "je".
    while (!rest.empty() && (rest.front() != ',' || depth > 0)) {
        if (read_quoted(rest))
            continue;
        // Adds 1 for an opening parenthesis, subtracts 1 for a closing one, and leaves the depth
        // alone otherwise.
        depth += (rest.front() == '(') - (rest.front() == ')');
        rest.remove_prefix(1);
    }
    std::string criterion = trim(start.substr(0, start.size() - rest.size()));
    if (!rest.empty())
        rest.remove_prefix(1);
    return criterion;
}

SortKey parse_criterion(std::string_view criterion, const Scope& scope) {
    // Only a last word that is a known direction is cut off: "abs(je) D" becomes "abs(je)",
    // descending. Without a blank, the whole text is the expression, ascending.
    const std::size_t blank = criterion.rfind(' ');
    const std::string word = blank == criterion.npos ? "" : lower(criterion.substr(blank + 1));
    const bool descending = word == "d" || word == "desc";
    if (descending || word == "a" || word == "asc")
        criterion = criterion.substr(0, blank);
    return {Expression(criterion, scope), descending};
}

struct KeyedRow {
    std::vector<Value> keys;
    std::shared_ptr<Row> row;
};

// Later keys count only when all earlier ones tie. Rows equal in every key answer false both ways,
// which the sort requires and which lets it keep their present order.
bool comes_before(const KeyedRow& a, const KeyedRow& b, const std::vector<SortKey>& keys) {
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (const auto order = sort_order(a.keys[key], b.keys[key]); order != 0)
            return keys[key].descending ? order > 0 : order < 0;
    }
    return false;
}

} // namespace

std::vector<SortKey> parse_sort(std::string_view criteria, const Scope& scope) {
    std::vector<SortKey> keys;
    while (!trim(criteria).empty())
        keys.push_back(parse_criterion(take_criterion(criteria), scope));
    return keys;
}

std::optional<Expression> parse_filter(std::string_view condition, const Scope& scope) {
    if (trim(condition).empty())
        return std::nullopt;
    return Expression(condition, scope);
}

void sort_rows(RowSet& rows, std::string_view criteria, const Surroundings& surroundings) {
    const std::vector<SortKey> keys = parse_sort(criteria, surroundings.scope);
    if (keys.empty())
        return;

    RowList live = rows.live();
    const RowView view(surroundings, live);
    std::vector<KeyedRow> keyed;
    for (const auto& row : live) {
        KeyedRow& entry = keyed.emplace_back(KeyedRow{.row = row});
        // Keys are computed once per row, before anything moves. The entry is already in `keyed`,
        // so its size is the row's number, from 1.
        for (const SortKey& key : keys)
            entry.keys.push_back(key.expression.evaluate(view, static_cast<int>(keyed.size())));
    }
    std::ranges::stable_sort(
        keyed, [&keys](const KeyedRow& a, const KeyedRow& b) { return comes_before(a, b, keys); });
    // Overwrites `live`, the list the view was built on, so it has to wait until every key is
    // evaluated.
    std::ranges::transform(keyed, live.begin(), &KeyedRow::row);
    rows.reorder(std::move(live));
}

void filter_rows(RowSet& rows, std::string_view condition, const Surroundings& surroundings) {
    const std::optional<Expression> test = parse_filter(condition, surroundings.scope);
    const RowList live = rows.live();
    const RowView view(surroundings, live);
    RowList admitted;
    int number = 0;
    for (const auto& row : live) {
        if (!test || test->holds(view, ++number))
            admitted.push_back(row);
    }
    rows.show_only(std::move(admitted));
}

} // namespace velquist::data
