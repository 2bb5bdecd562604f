#pragma once

#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::finance {

/// The navigation panel: the frame's one sheet. It closes with the frame, and offers a backup then.
class w_main_choose final : public Window {
public:
    w_main_choose();

private:
    void close_event() override;
    void ue_mousemove(const PointerTarget& target);
    void press(const PointerTarget& target);
    void set_border(const std::string& object, Border border);

    DataWindow dw_1;
    /// The highlighted picture or caption; empty if there is none.
    std::string is_hover_object;
};

} // namespace velquist::finance
