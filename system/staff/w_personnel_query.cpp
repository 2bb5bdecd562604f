/*
 * Shows the staff grid for reading and loads its rows when the window opens.
 */
#include "system/staff/w_personnel_query.h"

#include "contracts/functions.h"

namespace velquist::system {

w_personnel_query::w_personnel_query() : Window({.title = "人事档案资料查询", .size = {760, 560}}) {
    set_layout(VBox{
        dw_1,
        HBox{Stretch{}, cb_1},
    });
    // The shared definition has editable columns, so they are locked here.
    dw_1.set_read_only(true);
    cb_1.on_clicked([this] { close_window(); });
}

void w_personnel_query::open_event() {
    f_windowcenter(*this);
    dw_1.retrieve();
    dw_1.set_focus();
}

} // namespace velquist::system
