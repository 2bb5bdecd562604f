/*
 * Parses a formula once into a tree that copies share, then computes it for a given row, passing
 * arithmetic failures on as `ExpressionError`.
 */
#include "runtime/expr/expression.h"

#include "runtime/expr/evaluator.h"
#include "runtime/expr/functions.h"
#include "runtime/expr/parser.h"

namespace velquist {

Expression::Expression(std::string_view text, const NameScope& names)
    : root_(std::make_shared<const expr::Node>(expr::parse(text, names))) {}

Value Expression::evaluate(const RowSource& rows, int row) const {
    try {
        return expr::evaluate(*root_, rows, row);
    } catch (const ArithmeticError& error) {
        throw ExpressionError(error.what());
    }
}

bool Expression::holds(const RowSource& rows, int row) const {
    // Goes through the member `evaluate`, so arithmetic errors arrive already converted.
    return expr::truth_of(evaluate(rows, row)).value_or(false);
}

} // namespace velquist
