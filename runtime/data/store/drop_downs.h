#pragma once

#include "runtime/data/data_store.h"
#include "runtime/data/store/text_map.h"

#include <map>
#include <optional>

namespace velquist::data {

/// What the columns of one store offer and show in place of their stored values.
class DropDowns {
public:
    /// The store behind a column's drop-down, made when first asked for. Its listener is taken.
    DataStore& child(const Column& column);

    std::vector<Code> choices(const Column& column) const;
    /// Nothing if the column shows `value` as it is.
    std::optional<std::string> display(const Column& column, const Value& value) const;

private:
    struct Child {
        DataStore store;
        /// Display texts by the stored values' default texts; empty until needed.
        mutable TextMap<std::string> displays;
    };

    std::map<std::string, Child> children_;
};

} // namespace velquist::data
