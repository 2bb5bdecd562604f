/*
 * Lets the operator type in the opening balances as one grid and store them together. Opening the
 * window reads the stored rows, or fills the grid with proposals if there are none. Edits stay in
 * the grid until save() hands them to store_opening_balances(), and closing the window can lead to
 * the same save().
 */
#include "report/balances/w_report_debt_temp.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "contracts/session.h"
#include "database/stored_texts.h"
#include "runtime/core/clock.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/questions.h"

namespace velquist::report {

w_report_debt_temp::w_report_debt_temp()
    : Window({.title = "职工工资累计结存初始化", .size = {760, 600}}) {
    set_layout(VBox{
        gb_1.around(HBox{st_4, ddlb_2, Gap{}, st_5, ddlb_3, Stretch{}}),
        dw_1,
        HBox{cb_1, cb_2, Gap{}, st_1, cb_3, cb_4},
    });
    ddlb_2.on_selected([this] { dw_1.show_only("empname", ddlb_2.text()); });
    ddlb_3.on_selected([this] { dw_1.show_only("khmc", ddlb_3.text()); });
    // The department follows from the employee's name, so it is looked up again after an edit to
    // the row.
    dw_1.on_item_changed([this](const ItemChange& edit) { fill_department(edit.row); });
    cb_1.on_clicked([this] { add_row(); });
    cb_2.on_clicked([this] { dw_1.delete_row(dw_1.get_row()); });
    cb_3.on_clicked([this] { save(); });
    cb_4.on_clicked([this] { close_window(); });
}

void w_report_debt_temp::open_event() {
    f_windowcenter(*this);
    dw_1.get_child("khmc").retrieve(flag_yes);
    ddlb_2.set_items(department_names());
    ddlb_3.set_items(active_staff_names());
    read_balances();
    dw_1.set_focus();
}

void w_report_debt_temp::read_balances() {
    saves_.have_read();
    // Proposed rows exist only in the grid at this point; nothing is written until the operator
    // saves.
    if (dw_1.retrieve(opening_balance_type) == 0)
        propose_opening_balances(dw_1, gstr_login.username, clock_seam());
}

bool w_report_debt_temp::close_query_event() {
    return may_close(dw_1, [this] { return save(); });
}

void w_report_debt_temp::add_row() {
    // A value still being typed is taken in first; if it is refused, no row is added and the
    // operator stays with it.
    if (!dw_1.accept_text())
        return;
    dw_1.scroll_to_row(append_opening_balance(dw_1, gstr_login.username, clock_seam()));
    dw_1.set_focus();
    dw_1.set_column("khmc");
}

void w_report_debt_temp::fill_department(int row) {
    dw_1.set_item(row, "empname", department_of(dw_1.get_item_string(row, "khmc")));
}

bool w_report_debt_temp::save() {
    if (!dw_1.accept_text() || !confirmed("", "是否确认保存单据?", Icon::Exclamation))
        return false;
    // store_opening_balances() counts the rows it can see against the table, so the filter has to
    // go before storing. The two drop-downs are set back to match the unfiltered grid.
    dw_1.filter("");
    ddlb_2.select_list_item(0);
    ddlb_3.select_list_item(0);
    // The order matters: storing starts only if f_save_text() answers "yes". On either failure the
    // window stays open with false returned.
    if (f_save_text(*this, dw_1) != "yes" ||
        !saves_.store([this] { store_opening_balances(dw_1); },
                      {.icon = Icon::StopSign,
                       .unconfirmed =
                           "不能确定累计结存是否已经保存!\n请关闭本窗口后重新打开，即可看到"
                           "已经保存的累计结存。"}))
        return false;
    close_window();
    return true;
}

} // namespace velquist::report
