#pragma once

#include "runtime/data/store/row_view.h"

#include <map>

namespace velquist {

/// All that starts afresh when a definition is assigned. Its members refer to one another.
struct DataStore::State {
    explicit State(Definition assigned);
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// The slot of a column or a computed field. Throws `RuntimeError` if there is none.
    int slot_of(ColumnRef column) const;
    /// The same for what must be a column.
    int data_slot_of(ColumnRef column) const;
    LayoutObject& object_named(std::string_view name);
    void replace_rows(data::RowSet replacement);
    void layout_changed();

    struct NestedReport {
        explicit NestedReport(std::string_view definition_name) : store(definition_name) {}

        DataStore store;
        std::optional<std::vector<Value>> retrieved_with;
    };

    const Definition original;
    Definition definition;
    data::Scope scope{definition};
    data::DropDowns drop_downs;
    data::Surroundings surroundings{scope, drop_downs};
    data::RowSet rows;
    data::RowView view{surroundings, rows.shown()};
    std::map<std::string, DataStore> composite_reports;
    std::map<std::pair<RowId, std::string>, NestedReport> nested_reports;
};

} // namespace velquist
