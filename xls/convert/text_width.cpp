/*
 * Turns a width into a run of blanks by arithmetic on the font size alone.
 */
#include "xls/convert/text_width.h"

#include <algorithm>
#include <cmath>

namespace velquist::xls {

std::string of_get_text_width(Length width, int points) {
    constexpr double pixels_per_point = 96.0 / 72;
    constexpr Length most_blanks = 255; // the widest that a sheet column can be

    // At 12 points an em is 16 pixels, so a blank takes 8.
    const Length blank =
        pixels_to_units(std::llround(points * pixels_per_point / 2), Axis::Horizontal);
    if (blank < 1)
        return {};
    // Room for 10 blanks gives 8; a negative width gives none.
    const Length count = std::clamp<Length>(width / blank * 4 / 5, 0, most_blanks);
    return std::string(static_cast<std::size_t>(count), ' ');
}

} // namespace velquist::xls
