#pragma once

#include "runtime/ui/frame_window.h"

namespace velquist::finance {

/// The frame's menu bar. Every item is always enabled; a missing right shows when it is chosen.
std::vector<MenuItem> m_main();

} // namespace velquist::finance
