#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace velquist::report {

/// Asks what to print of a wage table that has just been saved. Only the pay slips, `cbx_2`, can
/// be; the other three boxes stand for nothing and are not shown.
class w_printchoose : public Window {
public:
    w_printchoose();

private:
    void open_event() override;

    void print_chosen();

    CheckBox cbx_4{this, "cbx_4", ""};
    Button cb_2{this, "cb_2", faces::cancel};
    Button cb_1{this, "cb_1", faces::ok};
    CheckBox cbx_3{this, "cbx_3", ""};
    CheckBox cbx_2{this, "cbx_2", "工资条（每人一条，可裁开发放）"};
    CheckBox cbx_1{this, "cbx_1", ""};
    GroupBox gb_1{this, "gb_1", "请勾选要打印的内容"};

    std::string is_caller;
};

} // namespace velquist::report
