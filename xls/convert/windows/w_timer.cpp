/*
 * Shows the current time in a dialog, rewriting the text at each event of the one-second timer
 * started by open_event().
 */
#include "xls/convert/windows/w_timer.h"

#include "runtime/core/clock.h"

namespace velquist::xls {

w_timer::w_timer() : Window({.title = "时间", .kind = WindowKind::Dialog}) {
    set_layout(HBox{Gap{32}, st_1, Gap{32}});
}

void w_timer::open_event() {
    start_timer(std::chrono::seconds(1));
    keep_on_top();
}

void w_timer::timer_event() {
    st_1.set_text(now().to_string());
}

} // namespace velquist::xls
