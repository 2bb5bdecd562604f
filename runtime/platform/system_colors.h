#pragma once

#include <cstdint>

namespace velquist {

/// The RGB value (0x00BBGGRR) of a DataWindow colour. Values up to 0xFFFFFF are that already;
/// 0x8000000 + n is system colour n, 0x4000000 the button face and 0x10000000 the workspace. Any
/// other is black. The system colours are fixed, so that an export does not depend on the desktop.
std::int32_t resolve_color(std::int32_t color);

} // namespace velquist
