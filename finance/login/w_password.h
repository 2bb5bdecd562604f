/*
 * Declares a dialog of one operator list and three password fields, whose entries change_password
 * reads when the operator confirms.
 */
#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/window.h"

namespace velquist::finance {

/// Sets, changes or clears the password of any operator whose present one is known.
class w_password final : public Window {
public:
    w_password();

private:
    void open_event() override;
    void change_password();
    // Shows the complaint, empties both new-password fields and puts the focus back on sle_1
    // without closing the window.
    void refuse(const std::string& complaint);

    DropDownList ddlb_1{this, "ddlb_1", 16};
    SingleLineEdit sle_1{this, "sle_1", Echo::Password};
    SingleLineEdit sle_2{this, "sle_2", Echo::Password};
    // Must repeat sle_2 exactly; two empty fields match as well.
    SingleLineEdit sle_3{this, "sle_3", Echo::Password};
    StaticText st_1{this, "st_1", "操作员"};
    StaticText st_2{this, "st_2", "原有密码"};
    StaticText st_3{this, "st_3", "新密码"};
    StaticText st_4{this, "st_4", "再次输入"};
    StaticText st_5{this, "st_5", "密码设置", TextStyle::Heading};
    StaticText st_6{this, "st_6", "尚未设置密码的，原有密码不填。", TextStyle::Hint};
    StaticText st_7{this, "st_7", "新密码不填，即取消密码。密码区分大小写。", TextStyle::Hint};
    Button cb_1{this, "cb_1", faces::ok};
    Button cb_2{this, "cb_2", faces::cancel};
};

} // namespace velquist::finance
