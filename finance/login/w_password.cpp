/*
 * Changes an operator's password from a dialog. The present password is checked first, then the
 * two entries of the new one are compared, and only then is the stored form made and saved. A
 * failed check goes through refuse, which leaves the window open for another attempt; a completed
 * save closes it.
 */
#include "finance/login/w_password.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "finance/login/accounts.h"
#include "runtime/sql/transaction.h"

namespace velquist::finance {

w_password::w_password() : Window({.title = "密码设置", .kind = WindowKind::Dialog}) {
    set_layout(VBox{
        st_5,
        Form{
            {st_1, ddlb_1},
            {st_2, sle_1},
            {"", st_6},
            {st_3, sle_2},
            {st_4, sle_3},
            {"", st_7},
        },
        Gap{4},
        HBox{Stretch{}, cb_1, cb_2},
    });

    sle_3.on_enter([this] { change_password(); });
    cb_1.on_clicked([this] { change_password(); });
    cb_2.on_clicked([this] { close_window(); });
}

void w_password::open_event() {
    f_windowcenter(*this);
    ddlb_1.set_items(operator_names());
    ddlb_1.select_list_item(1);
    sle_1.set_focus();
}

void w_password::change_password() {
    const std::string name = ddlb_1.text();
    if (!is_current_password(name, sle_1.text())) {
        refuse("原有密码不正确!");
    } else if (sle_2.text() != sle_3.text()) {
        refuse("新密码检验不匹配!");
        // A mismatch also empties the present password, which refuse leaves alone, so all three
        // must be typed again.
        sle_1.set_text("");
    } else if (const StoredPassword password = stored_form_of(sle_2.text());
               try_save([&] { store_password(name, password); },
                        {.unconfirmed = "不能确定新密码是否已经保存!\n"
                                        "下次登录时请先用新密码，不能登录时再用原有密码。"})) {
        // Reached only if try_save returned true; otherwise the window stays open.
        message_box("提示", "密码修改成功!");
        close_window();
    }
}

void w_password::refuse(const std::string& complaint) {
    message_box("提示", complaint);
    sle_2.set_text("");
    sle_3.set_text("");
    sle_1.set_focus();
}

} // namespace velquist::finance
