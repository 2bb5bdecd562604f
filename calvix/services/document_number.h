#pragma once

#include <string>

namespace velquist::calvix {

/// `f_fph` and `f_fph_rq`: today's next document number, or "full" after a message.
///
/// Drawing is a transaction, so no two running copies get the same number, and the number is used
/// up unless an enclosing transaction rolls back. Throws `SqlError` if it cannot be drawn.
std::string draw_document_number();

} // namespace velquist::calvix
