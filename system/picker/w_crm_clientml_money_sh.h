#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::system {

/// The employee picker: lists `missing_staff`, hands those who are ticked to the wage window, and
/// empties that table however it closes.
class w_crm_clientml_money_sh : public Window {
public:
    w_crm_clientml_money_sh();

private:
    void open_event() override;
    void close_event() override;

    void add_ticked();

    Button cb_2{this, "cb_2", faces::cancel};
    Button cb_1{this, "cb_1", faces::ok};
    DataWindow dw_1;
    GroupBox gb_1{this, "gb_1", "下列职工不在工资表中，请勾选要加入的人"};

    std::string is_bh;
};

} // namespace velquist::system
