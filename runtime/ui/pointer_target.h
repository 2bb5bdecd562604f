#pragma once

#include "runtime/data/layout.h"

#include <functional>
#include <string>

namespace velquist {

/// What lies under the pointer in a DataWindow.
struct PointerTarget {
    int row = 0;        ///< 0 if it is on no row
    std::string object; ///< the name of the frontmost object; empty if there is none
    ObjectKind kind = ObjectKind::Rectangle;
};

using PointerHandler = std::function<void(const PointerTarget&)>;

/// How a table or a board reports the pointer to its control.
struct PointerListeners {
    PointerHandler clicked;
    PointerHandler double_clicked;
    PointerHandler moved;
};

} // namespace velquist
