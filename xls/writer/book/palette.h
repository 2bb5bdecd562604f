#pragma once

#include "xls/writer/format.h"

#include <array>

namespace velquist::xls {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// The colours of the indexes 8 to 63; a new palette holds the format's default ones.
class Palette {
public:
    Palette();

    /// The index, or -1 after a message if it or a component is out of range.
    int set(int index, Rgb rgb);
    /// The index of the entry that is closest to a colour.
    int nearest(Rgb rgb) const;

    Blob record() const;

private:
    std::array<Rgb, color::last - color::first + 1> entries_;
};

} // namespace velquist::xls
