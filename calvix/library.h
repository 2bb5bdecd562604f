#pragma once

namespace velquist::calvix {

/// Makes this library's windows, definitions and global functions known to the runtime.
void register_library();

} // namespace velquist::calvix
