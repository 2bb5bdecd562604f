#pragma once

#include "xls/convert/units.h"

#include <string>

namespace velquist::xls {

/// Blanks that fill about four fifths of `width` layout units in a font of `points`. A blank counts
/// as half an em, as in the Chinese faces, so that a file does not depend on the installed fonts.
std::string of_get_text_width(Length width, int points);

} // namespace velquist::xls
