#pragma once

#include <QColor>

/// The look of the whole program. `theme.qss` refers to these colours as `@name`.
namespace velquist::theme {

inline constexpr QColor paper(0xff, 0xff, 0xff);
inline constexpr QColor desk(0xf3, 0xf5, 0xf9);
inline constexpr QColor line(0xd5, 0xdb, 0xe5);
inline constexpr QColor ink(0x1f, 0x29, 0x37);
inline constexpr QColor faint_ink(0x64, 0x70, 0x82);
inline constexpr QColor accent(0x25, 0x63, 0xc9);
inline constexpr QColor deep_accent(0x1b, 0x4c, 0x9e);
inline constexpr QColor pale_accent(0xe3, 0xed, 0xfc);
inline constexpr QColor danger(0xc0, 0x2f, 0x2f);

/// Gives the running application its style, font, colours and icon.
void apply();

} // namespace velquist::theme
