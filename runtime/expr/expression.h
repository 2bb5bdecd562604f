#pragma once

#include "runtime/core/error.h"
#include "runtime/core/value.h"
#include "runtime/expr/row_source.h"

#include <memory>
#include <string_view>

namespace velquist {

/// Why an expression cannot be read or computed, in words fit for the operator.
class ExpressionError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

namespace expr {
struct Node;
}

/// A wage formula, filter, search or property expression: parsed once, evaluated for any row.
/// Copies are cheap.
///
///     operators   or, and, not, = <> < <= > >=, + -, * /, sign, ^   (loosest first)
///     choices     if(test, a, b), case(x when 1, 2 then a when 3 to 5 then b when is > 9 then c
///                 else d)
///     numbers     round, truncate, int, ceiling, abs, mod, rgb
///     text        len, left, right, mid, pos, trim, upper, lower, string; + joins
///     the row     isnull, lookupdisplay, getrow, rowcount, page, pagecount, today
///     aggregates  sum, count, avg, min, max: sum(je), sum(je for all), sum(je for group 1)
///
/// Names ignore case. Numbers are exact decimals; results have at most 20 places. Text positions
/// count characters from 1. Null spreads through arithmetic and comparisons and counts as false in
/// a test. Aggregates skip nulls; over no values `sum` and `count` are 0 and the others null. A
/// date or time compares with a text that spells one.
class Expression {
public:
    /// Binds every name to its slot. Throws `ExpressionError` for bad syntax, an unknown name, or
    /// absurd length or nesting.
    Expression(std::string_view text, const NameScope& names);

    /// Throws `ExpressionError`, and nothing else of its own, for a division by zero, an overflow,
    /// mismatched types, or computed fields that refer to each other without end.
    Value evaluate(const RowSource& rows, int row) const;

    /// Evaluates a condition: null is false, and anything but a truth value is an error.
    bool holds(const RowSource& rows, int row) const;

private:
    std::shared_ptr<const expr::Node> root_;
};

} // namespace velquist
