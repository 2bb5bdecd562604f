#include "report/library.h"

namespace velquist::report {

void register_library() {}

} // namespace velquist::report
