/*
 * Finds a palette index for a colour, giving out the workbook's entries as new colours arrive.
 * Fixed colours are answered first, then those already placed, and only then is a new entry taken.
 * The position of a colour in custom_colors_ determines its index, so that list must keep its
 * order.
 */
#include "xls/writer/colors.h"

#include "runtime/platform/system_colors.h"
#include "xls/writer/workbook.h"

namespace velquist::xls {
namespace {

constexpr int custom_entries = color::last - color::blue;

Nullable<int> fixed_index(int rgb) {
    // Red is the low byte here, so 0x0000FF is red and 0xFF0000 is blue.
    switch (rgb) {
    case n_dwr_colors::transparent:
        return color::system_background;
    case 0x000000:
        return color::black;
    case 0xFFFFFF:
        return color::white;
    case 0x0000FF:
        return color::red;
    case 0x00FF00:
        return color::green;
    case 0xFF0000:
        return color::blue;
    default:
        return null;
    }
}

// Positions count from 1: the first colour gets 63, and the 51st and last gets 13.
int custom_index(int position) {
    return color::last + 1 - position;
}

} // namespace

int n_dwr_colors::of_to_rgb(int value) {
    return value == transparent ? value : resolve_color(value);
}

int n_dwr_colors::of_to_palette_index(int rgb) {
    if (const auto fixed = fixed_index(rgb); fixed.has_value())
        return *fixed;
    if (const int position = custom_colors_.of_key_exists(rgb); position > 0)
        return custom_index(position);

    const Rgb parts{.red = rgb & 0xFF, .green = rgb >> 8 & 0xFF, .blue = rgb >> 16 & 0xFF};
    // A colour that comes too late is not added to the list, so the count stays at its limit and
    // the nearest entry is searched anew each time.
    if (custom_colors_.of_key_count() == custom_entries)
        return iuo_workbook.nearest_color(parts);
    return iuo_workbook.of_set_custom_color(custom_index(custom_colors_.of_add_key(rgb)), parts.red,
                                            parts.green, parts.blue);
}

} // namespace velquist::xls
