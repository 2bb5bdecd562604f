/*
 * Declares a window that reads the staff through `dw_personnel` and needs no close check, since
 * its grid cannot be edited.
 */
#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"
#include "system/staff/staff_list.h"

namespace velquist::system {

/// Shows the staff list.
class w_personnel_query : public Window {
public:
    w_personnel_query();

private:
    void open_event() override;

    DataWindow dw_1{this, "dw_1", dw_personnel()};
    Button cb_1{this, "cb_1", faces::close};
};

} // namespace velquist::system
