#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window_handle.h"

namespace velquist::calvix {

inline constexpr WindowHandle<> formula_help_window{"w_formula_help"};

/// Explains the formula language, beside the item editor.
class w_formula_help : public Window {
public:
    w_formula_help();

private:
    void open_event() override;

    TextPage page_1;
    Button cb_1{this, "cb_1", faces::close};
};

} // namespace velquist::calvix
