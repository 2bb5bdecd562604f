#include "system/operators/w_emp_user.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "runtime/sql/transaction.h"

namespace velquist::system {

namespace {

constexpr int rights_tab = 2;

/// In the order of `all_rights`.
constexpr std::array<std::string_view, all_rights.size()> box_names{
    "cbx_9", "cbx_10", "cbx_11", "cbx_12", "cbx_13", "cbx_17", "cbx_1",
    "cbx_2", "cbx_3",  "cbx_30", "cbx_27", "cbx_24", "cbx_35", "cbx_4"};

} // namespace

w_emp_user::w_emp_user() : Window({.title = "操作员设置", .size = {780, 480}}) {
    for (std::size_t right = 0; right < all_rights.size(); ++right) {
        auto& box = boxes_.emplace_back(this, box_names[right], all_rights[right].caption);
        box.set_enabled(false);
        box.on_clicked([this, &box, right] {
            flags_[right] = std::string(box.checked() ? right_granted : right_refused);
        });
    }
    set_layout(HBox{
        VBox{Gap{40}, p_1, Stretch{}},
        tab_1.with(
            {{"tabpage_1", "操作员", operators_page()}, {"tabpage_2", "操作权限", rights_page()}}),
    });

    cb_7.on_clicked([this] { add_operator(); });
    cb_8.on_clicked([this] { delete_operator(); });
    cb_4.on_clicked([this] { save_operators(); });
    ddlb_1.on_selected([this] { choose_operator(); });
    cb_1.on_clicked([this] { set_all_rights(true); });
    cb_3.on_clicked([this] { set_all_rights(false); });
    cb_2.on_clicked([this] { save_rights(); });
}

void w_emp_user::open_event() {
    f_windowcenter(*this);
    dw_1.retrieve();
    ddlb_1.set_items(operator_names());
}

Layout w_emp_user::operators_page() {
    return VBox{
        HBox{Weighted{5, dw_1}, Weighted{2, gb_4.around(VBox{st_1, st_4, st_3, Stretch{}})}},
        HBox{cb_7, cb_8, Stretch{}, cb_4},
    };
}

void w_emp_user::add_operator() {
    if (!dw_1.accept_text())
        return;
    const int row = dw_1.insert_row();
    dw_1.set_item(row, "emppass", "");
    dw_1.scroll_to_row(row);
    dw_1.set_focus();
    dw_1.set_column("empid");
}

void w_emp_user::delete_operator() {
    if (is_administrator(dw_1, dw_1.get_row()))
        message_box("提示", "系统管理员不能被删除!", Icon::StopSign);
    else
        dw_1.delete_row(dw_1.get_row());
}

void w_emp_user::save_operators() {
    if (!dw_1.accept_text() || !dw_1.has_changes() || dw_1.row_count() == 0)
        return;
    if (!check_required(dw_1, operator_requirements) ||
        !try_save([this] { store_operators(dw_1); }))
        return;
    forget_operator();
    if (!refresh_operator_names())
        return;
    message_box("提示", "接下来请设置操作员权限。");
    tab_1.select_tab(rights_tab);
    ddlb_1.set_focus();
}

/// The operators are stored by now: a list that cannot be read again must not make them look
/// unsaved. Nor may it offer names that are gone, so it is left empty until the window reopens.
bool w_emp_user::refresh_operator_names() {
    if (try_after_commit([this] { ddlb_1.set_items(operator_names()); },
                         "操作员已保存，但操作权限页的操作员名单未能刷新，"
                         "请关闭本窗口后重新打开，再设置权限。"))
        return true;
    ddlb_1.set_items({});
    return false;
}

Layout w_emp_user::rights_page() {
    return VBox{
        HBox{st_2, ddlb_1, Stretch{}},
        HBox{gb_1.around(right_boxes(0, 6)), gb_2.around(right_boxes(6, 3)),
             gb_3.around(right_boxes(9, 5))},
        HBox{cb_1, cb_3, Stretch{}, cb_2},
    };
}

Layout w_emp_user::right_boxes(int first, int count) {
    const auto start = boxes_.begin() + first;
    return VBox{Tiles(1, {start, start + count}), Stretch{}};
}

/// With no name chosen, no save can take what the boxes show for somebody's rights.
void w_emp_user::forget_operator() {
    ddlb_1.select_list_item(0);
    show_rights(uniform_flags(false));
}

bool w_emp_user::has_ordinary_operator() const {
    return !ddlb_1.text().empty() && ddlb_1.text() != administrator_name;
}

void w_emp_user::choose_operator() {
    for (auto& box : boxes_)
        box.set_enabled(has_ordinary_operator());
    try {
        show_rights(has_ordinary_operator() ? load_rights(ddlb_1.text()) : uniform_flags(true));
    } catch (const RuntimeError&) {
        forget_operator();
        throw;
    }
}

void w_emp_user::show_rights(const RightFlags& flags) {
    flags_ = flags;
    for (std::size_t right = 0; right < flags.size(); ++right)
        boxes_[right].set_checked(flags[right] == std::string(right_granted));
}

void w_emp_user::set_all_rights(bool granted) {
    if (has_ordinary_operator())
        show_rights(uniform_flags(granted));
    else
        message_box("提示", "请选择操作员!", Icon::Exclamation);
}

void w_emp_user::save_rights() {
    if (has_ordinary_operator()) {
        if (!try_save([this] { store_rights(ddlb_1.text(), flags_); }))
            return;
        message_box("提示", "操作员权限修改成功！再次登录软件时生效!");
    }
    close_window();
}

} // namespace velquist::system
