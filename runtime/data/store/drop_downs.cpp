/*
 * Holds the child stores behind drop-down columns and translates stored values into display texts.
 * Each child is made on demand and keeps a cache of its texts, which is filled at the first lookup
 * that needs it and emptied when the child reports a change.
 */
#include "runtime/data/store/drop_downs.h"

#include <algorithm>

namespace velquist::data {

DataStore& DropDowns::child(const Column& column) {
    auto found = children_.find(column.name);
    if (found == children_.end()) {
        found = children_.emplace(column.name, Child{DataStore(column.child.definition)}).first;
        Child& made = found->second;
        // The listener keeps a reference to the map's entry, which stays valid because a
        // `std::map` does not move its elements when others are added.
        made.store.on_change([&made](const StoreChange&) { made.displays.clear(); });
    }
    return found->second.store;
}

std::vector<Code> DropDowns::choices(const Column& column) const {
    const auto found = children_.find(column.name);
    if (found == children_.end())
        return column.codes;

    const DataStore& store = found->second.store;
    const DropDownChild& child = column.child;
    const int data = store.column_number(child.data_column);
    // Without a display column, the data column's own text is offered.
    const int shown =
        child.display_column.empty() ? data : store.column_number(child.display_column);
    std::vector<Code> offered;
    for (int row = 1; row <= store.row_count(); ++row)
        offered.push_back({store.get_item(row, data), store.get_item(row, shown).to_string()});
    return offered;
}

std::optional<std::string> DropDowns::display(const Column& column, const Value& value) const {
    // The column's own codes come first and are compared by value; the child is consulted only if
    // none matches.
    const auto code = std::ranges::find_if(
        column.codes, [&value](const Code& entry) { return identical(entry.value, value); });
    if (code != column.codes.end())
        return code->display;
    if (column.child.display_column.empty() || value.is_null())
        return std::nullopt;

    const auto found = children_.find(column.name);
    if (found == children_.end())
        return std::nullopt;
    auto& displays = found->second.displays;
    if (displays.empty()) {
        // If the child holds a value twice, its first row supplies the text, as `try_emplace`
        // keeps the existing entry.
        for (Code& choice : choices(column))
            displays.try_emplace(choice.value.to_string(), std::move(choice.display));
    }
    const auto entry = displays.find(value.to_string());
    return entry == displays.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace velquist::data
