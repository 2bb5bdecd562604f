#pragma once

#include "calvix/library.h"
#include "finance/library.h"
#include "report/library.h"
#include "system/library.h"
#include "xls/library.h"

namespace velquist {

/// Introduces the five libraries to the runtime, and through it to one another.
inline void register_libraries() {
    finance::register_library();
    calvix::register_library();
    system::register_library();
    report::register_library();
    xls::register_library();
}

} // namespace velquist
