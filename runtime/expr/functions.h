#pragma once

#include "runtime/core/value.h"
#include "runtime/expr/row_source.h"

#include <array>
#include <string>
#include <string_view>

/// The operators and functions that work on the values of their operands.
namespace velquist::expr {

/// What a function is applied to. The typed readers throw `ExpressionError` for another type.
struct Arguments {
    static constexpr int most = 3;

    std::string_view function_name;
    const RowSource& rows;
    int row = 0;
    int count = 0;
    std::array<Value, most> values;

    Decimal number(int index) const;
    /// The whole part, kept within a range that no count or position exceeds.
    int integer(int index, int when_absent = 0) const;
    const std::string& text(int index) const;
};

struct Function {
    std::string_view name;
    int fewest_arguments = 0;
    int most_arguments = 0;
    Value (*apply)(const Arguments&) = nullptr;
    /// Otherwise a null argument makes the result null, and `apply` never sees it.
    bool takes_null = false;
};

/// By lower-case name or symbol; the null pointer if there is none.
const Function* find_function(std::string_view name);

/// Without the error that a recurring quotient leaves in the last digits. Whatever rounds or
/// compares a number settles it first: 100.01 / 6 * 3 must be 50.005 and so 50.01, not 50.00499….
Decimal settled(Decimal number);

/// These three throw `ExpressionError` for a value of the wrong type. `user` is named in it.
Decimal number_of(const Value& value, std::string_view user);
Nullable<bool> truth_of(const Value& value);
/// Neither may be null.
std::partial_ordering compare(const Value& a, const Value& b);

} // namespace velquist::expr
