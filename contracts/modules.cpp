/*
 * Checks the operator's right before a window opens; a refusal shows the module's denial and
 * leaves the window unopened.
 */
#include "contracts/modules.h"

#include "runtime/core/message_box.h"

namespace velquist {

bool admitted_to(const Module& module, std::string title) {
    if (has_right(module.right))
        return true;
    message_box(std::move(title), std::string(module.denial), Icon::Exclamation);
    return false;
}

void open_module(const Module& module) {
    if (admitted_to(module))
        open_window(module.window);
}

} // namespace velquist
