#pragma once

#include "runtime/expr/node.h"

namespace velquist::expr {

/// The value of `tree` in `row`. Throws `ExpressionError` or `ArithmeticError`.
Value evaluate(const Node& tree, const RowSource& rows, int row);

} // namespace velquist::expr
