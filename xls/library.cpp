#include "xls/library.h"

namespace velquist::xls {

void register_library() {}

} // namespace velquist::xls
