/*
 * Lays out the about box, ties its links to the shared help commands and centres it on opening.
 */
#include "finance/help/w_about.h"

#include "contracts/functions.h"
#include "database/installation.h"
#include "finance/frame/commands.h"

namespace velquist::finance {

w_about::w_about() : Window({.title = "关于", .kind = WindowKind::Dialog}) {
    set_layout(VBox{
        gb_1.around(HBox{p_1, Gap{4}, VBox{st_1, st_4, st_9}, Gap{}}),
        gb_2.around(VBox{st_11, HBox{shl_1, Gap{}, shl_2, Stretch{}}}),
    });

    shl_1.on_clicked(show_guide);
    shl_2.on_clicked(show_web_page);
    // Without an address show_web_page() does nothing, so the link is hidden.
    shl_2.set_visible(!current_installation().web_page.empty());
}

void w_about::open_event() {
    f_windowcenter(*this);
}

} // namespace velquist::finance
