/*
 * Lays out the login window and turns an entered name and password into a session. Opening fills
 * the operator list; Enter in the password field and the cb_3 button both run the same check. A
 * refusal empties the password and leaves the window open, while admission starts the session,
 * opens the main window and closes this one.
 */
#include "finance/login/w_login.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "contracts/windows.h"
#include "finance/login/accounts.h"
#include "runtime/core/error.h"
#include "runtime/core/message_box.h"

namespace velquist::finance {

w_login::w_login() : Window({.title = "登录"}) {
    set_layout(HBox{
        p_1,
        Gap{},
        VBox{
            Gap{},
            st_1,
            Stretch{},
            Form{{"操作员", ddlb_2}, {"口　令", sle_2}},
            Stretch{},
            HBox{Stretch{}, *cb_3, *cb_1},
        },
    });

    sle_2.on_enter([this] { log_in(); });
    cb_3->on_clicked([this] { log_in(); });
    cb_1->on_clicked([this] { close_window(); });
}

void w_login::open_event() {
    f_windowcenter(*this);
    ddlb_2.set_items(operator_names());
    ddlb_2.select_list_item(1);
    ddlb_2.set_focus();
}

void w_login::log_in() {
    const std::string name = ddlb_2.text();
    if (name.empty())
        return;
    const std::string password = sle_2.text();
    const Admission admission = admission_of(name, password);
    if (admission == Admission::Refused) {
        sle_2.set_text("");
        message_box("提示", "输入口令有误,不能进入系统!", Icon::Exclamation);
        sle_2.set_focus();
        return;
    }
    if (password.empty())
        message_box("提示", "您尚未设置用户登录口令，请尽快设置！");
    start_session(name);
    // The session has already started, so a RuntimeError while the stored password is being
    // rewritten does not hold up the login.
    if (admission == Admission::AdmittedByOlderForm) {
        try {
            replace_older_form(name, password);
        } catch (const RuntimeError&) {
            // The operator has proved who he is; the next login tries again.
        }
    }
    open_window(windows::w_main);
    close_window();
}

} // namespace velquist::finance
