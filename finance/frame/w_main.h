#pragma once

#include "runtime/ui/frame_window.h"

namespace velquist::finance {

/// The frame: the menu above the navigation panel. Closing it ends the program.
class w_main final : public FrameWindow {
public:
    w_main();

private:
    void open_event() override;
};

} // namespace velquist::finance
