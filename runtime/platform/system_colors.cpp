#include "runtime/platform/system_colors.h"

#include <array>

namespace velquist {
namespace {

constexpr std::int32_t last_rgb = 0xFFFFFF;
constexpr std::int32_t first_system_color = 0x8000000;
constexpr int workspace = 12;
constexpr int button_face = 15;

constexpr std::array system_colors{
    0xC8C8C8, // scroll bar
    0x000000, // desktop
    0xD1B499, // active caption
    0xDBCDBF, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xFCF7F4, // inactive border
    0xABABAB, // workspace
    0xD77800, // selection
    0xFFFFFF, // selected text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // disabled text
    0x000000, // button text
    0x000000, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // dark shadow
    0xE3E3E3, // light edge
    0x000000, // tooltip text
    0xE1FFFF, // tooltip
    0x000000, // unused
    0xCC6600, // link
};

} // namespace

std::int32_t resolve_color(std::int32_t color) {
    if (color <= last_rgb)
        return color;
    if (color == 0x4000000)
        return system_colors[button_face];
    if (color == 0x10000000)
        return system_colors[workspace];
    const auto index = color - first_system_color;
    return index >= 0 && index < std::ssize(system_colors) ? system_colors[index] : 0;
}

} // namespace velquist
