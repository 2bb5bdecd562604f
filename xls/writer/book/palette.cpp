/*
 * Holds the colours behind a workbook's colour indexes and writes them out as one PALETTE record.
 * The constructor fills the table, set replaces single entries, and nearest searches whatever the
 * table holds at that moment. Its answers therefore depend on the earlier calls to set, and record
 * gives the state at the time of its call.
 */
#include "xls/writer/book/palette.h"

#include "runtime/core/message_box.h"

#include <algorithm>

namespace velquist::xls {
namespace {

/// As 0xRRGGBB.
constexpr std::array default_colors{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// The root is left out, since squares order the distances just as well. For components up to 255
// the greatest sum is 3 * 255 * 255 = 195075, which fits an int.
int squared_distance(Rgb a, Rgb b) {
    const auto square = [](int difference) { return difference * difference; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

} // namespace

Palette::Palette() {
    // This writes as many entries as default_colors has, so that array must not grow longer than
    // entries_.
    std::ranges::transform(default_colors, entries_.begin(), [](int hex) {
        return Rgb{.red = hex >> 16, .green = hex >> 8 & 0xFF, .blue = hex & 0xFF};
    });
}

int Palette::set(int index, Rgb rgb) {
    if (index < color::first || index > color::last) {
        // The message's range ends at the system colour, which has no entry to set.
        if (index != color::system_foreground)
            message_box("Error", "Color index " + std::to_string(index) +
                                     " outside range: 8 <= index <= 64");
        return -1;
    }
    const auto [least, most] = std::minmax({rgb.red, rgb.green, rgb.blue});
    if (least < 0 || most > 255) {
        message_box("Error", "Color component outside range: 0 <= color <= 255");
        return -1;
    }
    entries_[index - color::first] = rgb;
    return index;
}

int Palette::nearest(Rgb rgb) const {
    // Of equally close entries the first wins: pure blue stands at both 12 and 39 by default, and
    // gives 12.
    const auto* const closest = std::ranges::min_element(
        entries_, {}, [rgb](Rgb entry) { return squared_distance(entry, rgb); });
    return color::first + static_cast<int>(closest - entries_.begin());
}

Blob Palette::record() const {
    Record record(RecordId::Palette);
    record.u16(entries_.size());
    for (const auto& entry : entries_)
        record.u8(entry.red).u8(entry.green).u8(entry.blue).u8(0);
    return record;
}

} // namespace velquist::xls
