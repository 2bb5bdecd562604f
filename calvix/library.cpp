#include "calvix/library.h"

namespace velquist::calvix {

void register_library() {}

} // namespace velquist::calvix
