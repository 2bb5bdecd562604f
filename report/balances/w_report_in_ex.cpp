/*
 * Shows balances and collection documents side by side, filled together by count(). The balances
 * in dw_2 cover the whole ledger, while the documents in dw_1 are limited to the days of the two
 * pickers. Opening or deleting a document works on the current row of dw_1, and a double click in
 * dw_2 leads to that employee's ledger window.
 */
#include "report/balances/w_report_in_ex.h"

#include "contracts/functions.h"
#include "contracts/modules.h"
#include "contracts/windows.h"
#include "report/date_range.h"
#include "report/deleted_document.h"
#include "runtime/core/clock.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/notice.h"
#include "runtime/ui/questions.h"

namespace velquist::report {

w_report_in_ex::w_report_in_ex() : Window({.title = "工资领取查询", .size = {1200, 680}}) {
    set_layout(VBox{
        gb_3.around(HBox{p_1, st_3, st_6, *uo_1, st_8, *uo_2, cb_1, Gap{}, st_7}),
        HBox{Weighted(5, gb_1.around(VBox{st_1, dw_2, st_5})),
             Weighted(6, gb_2.around(VBox{st_2, dw_1, HBox{cb_6, cb_3, Gap{}, st_4}}))},
        HBox{Stretch{}, cb_5},
    });
    sle_4.set_visible(false);
    cb_1.on_clicked([this] { count(true); });
    cb_6.on_clicked([this] { open_document(); });
    cb_3.on_clicked([this] { delete_document(); });
    cb_5.on_clicked([this] { close_window(); });
    dw_2.on_double_clicked([this](const PointerTarget&) { open_ledger(); });
    dw_1.on_double_clicked([this](const PointerTarget&) { open_document(); });
}

void w_report_in_ex::open_event() {
    f_windowcenter(*this);
    const Date date = today();
    // The range starts on the first of the current month, say 1 March for any day in March. It is
    // set before count(), which reads the pickers.
    uo_1->of_set_datetime(DateTime{Date(date.year(), date.month(), 1)});
    count(false);
    dw_2.set_focus();
}

void w_report_in_ex::count(bool offer_to_hide_zeros) {
    const Notice notice(windows::w_tipsabc, "正在统计,请稍候.....");
    count_balances(dw_2);
    // Asked only after a count started by the button. The filter hides rows already read and
    // leaves the stored balances alone.
    if (offer_to_hide_zeros &&
        confirmed("", "是否隐藏工资累计结存金额为 0.00 的职工?", Icon::Exclamation))
        dw_2.filter("ready_money <> 0");
    const DateRange days = days_between(*uo_1, *uo_2);
    dw_1.retrieve(days.start, days.end);
}

void w_report_in_ex::open_document() {
    const auto number = dw_1.get_item_string(dw_1.get_row(), "bh");
    if (number.has_value() && admitted_to(modules::wage_payout, ""))
        open_window_with_parameter(windows::w_finance_outlay, *number);
}

void w_report_in_ex::delete_document() {
    // Read before anything is deleted: a picker without a date throws here, while the document is
    // still stored. The list is later read again for these same days.
    const DateRange days = days_between(*uo_1, *uo_2);
    const auto number = dw_1.get_item_string(dw_1.get_row(), "bh");
    if (number.is_null() || !admitted_to(modules::wage_payout) ||
        !confirmed("提示", "您确定要删除单据 " + *number + " ？", Icon::Exclamation))
        return;
    // The list is touched only once the delete has succeeded. The balances in dw_2 stay as last
    // counted until count() runs again.
    if (try_save([&] { delete_collection(*number); }, deletion_failure))
        show_deletion(
            dw_1, *number, [&] { dw_1.retrieve(days.start, days.end); },
            "单据已删除，但单据列表未能刷新，请稍后重新统计。");
}

void w_report_in_ex::open_ledger() {
    // Takes the row that was clicked, and a click that yields no name opens nothing.
    const auto employee = dw_2.get_item_string(dw_2.get_clicked_row(), "khmc");
    if (employee.has_value())
        open_window_with_parameter(windows::w_report_debt, *employee);
}

} // namespace velquist::report
