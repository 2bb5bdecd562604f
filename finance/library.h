#pragma once

namespace velquist::finance {

/// Makes this library's windows, definitions and global functions known to the runtime.
void register_library();

} // namespace velquist::finance
