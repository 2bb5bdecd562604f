#pragma once

#include <cstdint>

namespace velquist {

/// The RGB value (0x00BBGGRR) of a DataWindow colour. Values up to 0xFFFFFF are that already;
/// 0x8000000 + n is system colour n, 0x4000000 the button face and 0x10000000 the workspace. Any
/// other is black. The system colours are fixed, so that an export does not depend on the desktop.
std::int32_t resolve_color(std::int32_t color);

/// The system colours of the light and the shaded side of a raised button.
inline constexpr std::int32_t button_highlight = 0x8000000 + 20;
inline constexpr std::int32_t button_shadow = 0x8000000 + 16;

} // namespace velquist
