#pragma once

#include "runtime/core/display_format.h"
#include "runtime/data/definition.h"
#include "runtime/data/store/text_map.h"
#include "runtime/expr/expression.h"

#include <vector>

namespace velquist::data {

/// The names of one definition, and its expressions and formats in parsed form.
///
/// Every name has a slot, counted from 1: first the columns, then the computed fields, then the
/// retrieval arguments. A column object's name leads to its column.
class Scope : public NameScope {
public:
    /// Throws `RuntimeError` if a column object shows a column that is not there.
    explicit Scope(const Definition& definition);

    const Definition& definition() const { return definition_; }
    /// Takes the name in any case.
    std::optional<NamedSlot> find_name(std::string_view name) const override;

    /// Each answers the null pointer unless the slot is of its kind.
    const Column* column_in(int slot) const;
    const LayoutObject* computed_field_in(int slot) const;
    /// The place in the argument list, from 0, for a slot that is neither of those.
    std::size_t argument_in(int slot) const;

    Expression parsed(std::string_view expression) const;
    const DisplayFormat& parsed_format(std::string_view format) const;

private:
    const Definition& definition_;
    TextMap<NamedSlot> slots_;
    std::vector<std::size_t> computed_fields_; ///< their places among the objects
    mutable TextMap<Expression> expressions_;
    mutable TextMap<DisplayFormat> formats_;
};

} // namespace velquist::data
