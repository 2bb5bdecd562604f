/*
 * Tests the operator's right before a module's window opens; without it, shows that module's own
 * refusal.
 */
#include "finance/frame/modules.h"

#include "runtime/core/message_box.h"

namespace velquist::finance {

void open_module(const Module& module) {
    if (has_right(module.right))
        open_window(module.window);
    else
        message_box("提示", std::string(module.denial), Icon::Exclamation);
}

} // namespace velquist::finance
