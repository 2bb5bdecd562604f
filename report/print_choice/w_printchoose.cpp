#include "report/print_choice/w_printchoose.h"

#include "contracts/functions.h"
#include "contracts/windows.h"

namespace velquist::report {

w_printchoose::w_printchoose() : Window({.title = "打印选择", .kind = WindowKind::Modal}) {
    set_layout(VBox{gb_1.around(HBox{cbx_2, Gap{48}}), HBox{Stretch{}, cb_1, cb_2}});
    cbx_1.set_checked(true);
    cb_1.on_clicked([this] { print_chosen(); });
    cb_2.on_clicked([this] { close_window(); });
}

void w_printchoose::open_event() {
    is_caller = message.stringparm;
    f_windowcenter(*this);
}

/// If the printer fails, the error leaves the dialog open for another try.
void w_printchoose::print_chosen() {
    if (is_caller == windows::w_money_data.name() && cbx_2.checked())
        windows::w_money_data->printtitle();
    close_window();
}

} // namespace velquist::report
