#pragma once

namespace velquist::xls {

/// Makes this library's windows, definitions and global functions known to the runtime.
void register_library();

} // namespace velquist::xls
