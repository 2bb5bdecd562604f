#pragma once

namespace velquist {

/// Positions and sizes of windows and controls count pixels at 100% scaling.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Where `inner` must stand to be in the middle of `outer`. Half a pixel is dropped towards zero,
/// and what is too large overhangs on both sides.
constexpr PixelPoint centred(PixelSize inner, PixelSize outer) {
    return {(outer.width - inner.width) / 2, (outer.height - inner.height) / 2};
}

} // namespace velquist
