#pragma once

#include "contracts/xp_button.h"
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

    std::unique_ptr<XpButton> cb_1 = create_xp_button(this, "cb_1", "退出", [](XpButton& cb) {
        cb.ii_style = 0;
        cb.is_picture = "Close!";
    });
    std::unique_ptr<XpButton> cb_3 = create_xp_button(this, "cb_3", "登录", [](XpButton& cb) {
        cb.ii_style = 0;
        cb.is_picture = "Ok!";
        cb.set_default(true);
    });
    StaticText st_1{this, "st_1", "工资管理系统", TextStyle::Heading};
    SingleLineEdit sle_2{this, "sle_2", Echo::Password};
    DropDownList ddlb_2{this, "ddlb_2", 12};
    Picture p_1{this, "p_1", "finance/pictures/login.svg", {200, 240}};
};

} // namespace velquist::finance
