#pragma once

#include "runtime/data/definition.h"

#include <cstdint>

namespace velquist::xls {

/// A position or a size. Wide enough that no sum of 32-bit coordinates overflows.
using Length = std::int64_t;

/// Layout units are not square: 7 pixels are 32 units across and 28 units down.
enum class Axis { Horizontal, Vertical };

/// These conversions use fixed factors (96 pixels to the inch) whatever the screen, so that a
/// report always gives the same file. They round to the nearest whole number and saturate at
/// 32,767 pixels or units, far beyond any sheet.
Length units_to_pixels(Length units, Axis axis);
Length pixels_to_units(Length pixels, Axis axis);

/// A threshold stated in layout units, expressed in a report's own unit.
Length from_layout_units(Length length, Units units, Axis axis);

/// A length of a report in layout units. Fractions of a pixel are dropped on the way.
Length to_layout_units(Length length, Units units, Axis axis);

} // namespace velquist::xls
