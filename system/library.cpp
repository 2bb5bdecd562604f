#include "system/library.h"

namespace velquist::system {

void register_library() {}

} // namespace velquist::system
