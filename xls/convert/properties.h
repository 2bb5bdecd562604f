#pragma once

#include "runtime/data/layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace velquist {
class DataStore;
}

/// The text forms in which `DataStore::describe` gives properties and lists.
namespace velquist::xls {

/// The constant and the expression in an answer of `describe`; both are empty for "!" and "?".
Property<std::string> of_split_property(std::string_view answer);

/// The value of `expression` in `row` as text; empty if it is null or cannot be computed. The
/// expression may stand in quotes, or be a whole answer of `describe`. `RowExpression` serves
/// loops.
std::string of_evaluate(const DataStore& rows, std::string_view expression, int row);

/// The parts between delimiters, which match in any letter case. An empty last part is dropped,
/// and a blank text has none.
std::vector<std::string> of_split(std::string_view text, std::string_view delimiter);

/// Joins the parts that are not empty.
std::string of_join(std::vector<std::string> parts, std::string_view delimiter);

} // namespace velquist::xls
