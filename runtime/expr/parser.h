#pragma once

#include "runtime/expr/node.h"

#include <string_view>

namespace velquist::expr {

/// The tree of `text`, with its names bound. Throws `ExpressionError`.
Node parse(std::string_view text, const NameScope& names);

} // namespace velquist::expr
