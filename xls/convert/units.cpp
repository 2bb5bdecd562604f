/*
 * Converts lengths between layout units, pixels and thousandths of an inch or centimetre, with
 * whole pixels as the middle step in both directions. Fractional factors are applied by scaled(),
 * which clamps and rounds. A length already in layout units comes back unchanged and unclamped.
 */
#include "xls/convert/units.h"

#include <algorithm>
#include <cmath>

namespace velquist::xls {
namespace {

constexpr Length longest = 32'767;

constexpr double thousandths_of_inch_per_pixel = 10.41;
constexpr double thousandths_of_centimetre_per_pixel = 26.46;
constexpr Length pixels_per_inch = 96;
constexpr Length pixels_per_decimetre = 378;

double units_per_pixel(Axis axis) {
    return axis == Axis::Horizontal ? 32.0 / 7 : 4.0;
}

// The clamp acts on the input, not the result: 40,000 pixels across count as 32,767 and give
// 149,792 units.
Length scaled(Length length, double factor) {
    return std::llround(static_cast<double>(std::clamp(length, -longest, longest)) * factor);
}

} // namespace

Length units_to_pixels(Length units, Axis axis) {
    return scaled(units, 1 / units_per_pixel(axis));
}

Length pixels_to_units(Length pixels, Axis axis) {
    return scaled(pixels, units_per_pixel(axis));
}

Length from_layout_units(Length length, Units units, Axis axis) {
    // Pixels are rounded before the second factor: 100 units across are 21.875, so 22 pixels, and
    // thus 229 thousandths of an inch.
    const Length pixels = units_to_pixels(length, axis);
    switch (units) {
    case Units::Pixels:
        return pixels;
    case Units::ThousandthsOfInch:
        return scaled(pixels, thousandths_of_inch_per_pixel);
    case Units::ThousandthsOfCentimetre:
        return scaled(pixels, thousandths_of_centimetre_per_pixel);
    case Units::Layout:
        break;
    }
    return length;
}

Length to_layout_units(Length length, Units units, Axis axis) {
    switch (units) {
    case Units::Pixels:
        return pixels_to_units(length, axis);
    case Units::ThousandthsOfInch:
        // The integer division truncates: 15 thousandths give 1440 / 1000 = 1 pixel.
        return pixels_to_units(length * pixels_per_inch / 1'000, axis);
    case Units::ThousandthsOfCentimetre:
        return pixels_to_units(length * pixels_per_decimetre / 10'000, axis);
    case Units::Layout:
        break;
    }
    return length;
}

} // namespace velquist::xls
