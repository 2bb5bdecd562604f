#pragma once

namespace velquist::system {

/// Makes this library's windows, definitions and global functions known to the runtime.
void register_library();

} // namespace velquist::system
