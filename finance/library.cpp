#include "finance/library.h"

namespace velquist::finance {

void register_library() {}

} // namespace velquist::finance
