#pragma once

#include <string>

namespace velquist::finance {

/// `f_income_bh`: the next ten-digit goods code, or "full" after a message.
///
/// Drawing is a transaction, so no two running copies get the same code, and the code is used up
/// unless an enclosing transaction rolls back. A stored code of more than ten characters counts by
/// its first ten, one of fewer as if it had zeros in front. Throws `SqlError` if it cannot be
/// drawn.
std::string draw_goods_code();

} // namespace velquist::finance
