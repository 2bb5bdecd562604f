#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace velquist::xls {

/// A clock that stays above the other windows.
class w_timer final : public Window {
public:
    w_timer();

    StaticText st_1{this, "st_1", "--:--:--", TextStyle::Heading};

private:
    void open_event() override;
    void timer_event() override;
};

} // namespace velquist::xls
