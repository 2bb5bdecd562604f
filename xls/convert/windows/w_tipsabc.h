#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::xls {

/// Shows its parameter while the program is busy. It stays until its opener closes it.
class w_tipsabc final : public Window {
public:
    w_tipsabc();

    /// The plate on which the notice is painted.
    DataWindow dw_1;
    /// The notice itself, which keeps this wording if there is no parameter.
    StaticText st_1{this, "st_1", "正在处理,请稍候....."};

private:
    void open_event() override;
};

} // namespace velquist::xls
