/*
 * Opens on the employee whose name arrives as the window's parameter and lists his whole ledger.
 * The query button reads that ledger again and then narrows it to the chosen days by a filter on
 * the rows, not in the SQL.
 */
#include "report/balances/w_report_debt.h"

#include "contracts/functions.h"
#include "report/date_range.h"
#include "runtime/expr/quote.h"
#include "runtime/ui/window_registry.h"

namespace velquist::report {

w_report_debt::w_report_debt() : Window({.title = "职工单据", .size = {900, 560}}) {
    set_layout(VBox{
        HBox{gb_1.around(HBox{st_1, *uo_1, st_2, *uo_2, cb_3}), Stretch{}},
        dw_1,
        HBox{st_4, cb_5},
    });
    cb_3.on_clicked([this] { query(); });
    cb_5.on_clicked([this] { close_window(); });
}

void w_report_debt::open_event() {
    is_employee = message.stringparm;
    f_windowcenter(*this);
    set_title("职工单据 - " + is_employee);
    dw_1.retrieve(is_employee);
    dw_1.set_focus();
}

void w_report_debt::query() {
    const DateRange days = days_between(*uo_1, *uo_2);
    const auto day_text = [](const DateTime& moment) { return quote(moment.date.to_string()); };
    dw_1.retrieve(is_employee);
    // The end is the day after the last one picked, hence "<": for days through 2024-03-31 it is
    // 2024-04-01, and rows of the 31st stay at any hour.
    dw_1.filter("string(rq, 'yyyy-mm-dd') >= " + day_text(days.start) +
                " and string(rq, 'yyyy-mm-dd') < " + day_text(days.end));
}

} // namespace velquist::report
