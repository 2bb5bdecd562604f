#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"
#include "system/operators/operator_list.h"
#include "system/operators/stored_rights.h"

#include <deque>

namespace velquist::system {

/// The operators on one page, and the rights of one of them on the other. Closing it drops what
/// has not been saved, without a question.
class w_emp_user : public Window {
public:
    w_emp_user();

private:
    void open_event() override;

    Layout operators_page();
    void add_operator();
    void delete_operator();
    void save_operators();
    bool refresh_operator_names();

    Layout rights_page();
    Layout right_boxes(int first, int count);
    void forget_operator();
    bool has_ordinary_operator() const;
    void choose_operator();
    void show_rights(const RightFlags& flags);
    void set_all_rights(bool granted);
    void save_rights();

    Picture p_1{this, "p_1", "system/operators/key.svg", {96, 96}};
    TabControl tab_1{this, "tab_1"};

    StaticText st_4{this, "st_4", "新操作员没有口令，请本人登录后在“密码设置”中设置。",
                    TextStyle::Hint};
    StaticText st_3{this, "st_3", "系统管理员不能修改或删除。", TextStyle::Hint};
    StaticText st_1{this, "st_1", "先保存操作员，再为其设置权限。", TextStyle::Hint};
    Button cb_4{this, "cb_4", faces::save};
    Button cb_8{this, "cb_8", faces::remove};
    Button cb_7{this, "cb_7", faces::add};
    DataWindow dw_1{this, "dw_1", dw_emp_user()};
    GroupBox gb_4{this, "gb_4"};

    StaticText st_2{this, "st_2", "操作员"};
    DropDownList ddlb_1{this, "ddlb_1", 12};
    Button cb_3{this, "cb_3", {"全部清除", Glyph::Cancel}};
    Button cb_2{this, "cb_2", faces::save};
    Button cb_1{this, "cb_1", {"全部授予", Glyph::Ok}};
    GroupBox gb_1{this, "gb_1", "业务管理"};
    GroupBox gb_2{this, "gb_2", "初始设置"};
    GroupBox gb_3{this, "gb_3", "查询与系统"};

    /// In the order of `all_rights`, as are the flags that they show.
    std::deque<CheckBox> boxes_;
    RightFlags flags_ = uniform_flags(false);
};

} // namespace velquist::system
