#include "system/library.h"

#include "system/lists.h"

namespace velquist::system {

void register_library() {
    register_lists();
}

} // namespace velquist::system
