#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace velquist::finance {

/// The only way in. It gives way to the frame once an operator has been admitted.
class w_login final : public Window {
public:
    w_login();

private:
    void open_event() override;
    void log_in();

    Button cb_1{this, "cb_1", {"退出", Glyph::Close}};
    Button cb_3{this, "cb_3", {"登录", Glyph::Ok, true}};
    StaticText st_1{this, "st_1", "工资管理系统", TextStyle::Heading};
    SingleLineEdit sle_2{this, "sle_2", Echo::Password};
    DropDownList ddlb_2{this, "ddlb_2", 12};
    Picture p_1{this, "p_1", "finance/pictures/login.svg", {200, 240}};
};

} // namespace velquist::finance
