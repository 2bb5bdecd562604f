/*
 * Resets the database to its seed data after a question, and asks for a new login once that has
 * worked.
 */
#include "system/w_system.h"

#include "contracts/functions.h"
#include "database/schema.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/questions.h"

namespace velquist::system {

w_system::w_system() : Window({.title = "初始化数据库", .kind = WindowKind::Dialog}) {
    set_layout(VBox{
        gb_1.around(VBox{st_1, st_2}),
        HBox{Stretch{}, cb_2, cb_1},
    });
    cb_2.on_clicked([this] { initialise(); });
    cb_1.on_clicked([this] { close_window(); });
}

void w_system::open_event() {
    f_windowcenter(*this);
    // The close button gets the focus, so a key pressed on opening does not go to the reset.
    cb_1.set_focus();
}

void w_system::initialise() {
    if (!confirmed("", "初始化操作将会清除数据库中所有数据，是否继续?", Icon::Exclamation))
        return;
    // A failure leaves the window open for another attempt.
    if (!try_save(
            [] { reset_to_seed(); },
            {.text = "初始化失败!",
             .unconfirmed = "不能确定是否已经初始化!\n请关闭软件重新登录，查看数据库中的内容。"}))
        return;
    message_box("初始化成功", "请关闭软件重新登录！");
    close_window();
}

} // namespace velquist::system
