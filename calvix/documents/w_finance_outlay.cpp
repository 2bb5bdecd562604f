/*
 * Lets the operator fill in, filter, store and print a wage collection document. Each edit goes
 * through `complete_row`, which refreshes what is due and then marks an advance. Saving lifts the
 * filters, stores the rows through `store_collection`, offers the printed form and closes the
 * window.
 */
#include "calvix/documents/w_finance_outlay.h"

#include "calvix/documents/collection.h"
#include "calvix/documents/collection_form.h"
#include "contracts/functions.h"
#include "contracts/session.h"
#include "database/stored_texts.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/questions.h"

namespace velquist::calvix {

w_finance_outlay::w_finance_outlay()
    : DocumentWindow({.title = "工资领取", .size = {860, 620}}, collection_rows()) {
    set_layout(VBox{
        gb_1.around(HBox{st_2, Stretch{}, st_4, ddlb_2, st_5, ddlb_3}),
        dw_1,
        HBox{cb_4, cb_3, Gap{}, st_1, cb_1, cb_2},
    });
    // The two lists only narrow the view by department or employee; they add no rows.
    ddlb_2.on_selected([this] { dw_1.show_only("empname", ddlb_2.text()); });
    ddlb_3.on_selected([this] { dw_1.show_only("khmc", ddlb_3.text()); });
    dw_1.on_item_changed([this](const ItemChange& edit) { complete_row(edit.row); });
    dw_1.on_enter_key([this] { mark_advance(dw_1, dw_1.get_row()); });
    cb_4.on_clicked([this] { add_row(); });
    cb_3.on_clicked([this] { dw_1.delete_row(dw_1.get_row()); });
    cb_1.on_clicked([this] { save(); });
    cb_2.on_clicked([this] { close_window(); });
}

// The drop-down of names has its own data and must be retrieved in either case. A new document
// then gets a row per active employee, while a stored one has its rows already.
void w_finance_outlay::show_document(bool is_new) {
    dw_1.get_child("khmc").retrieve(flag_yes);
    if (is_new) {
        append_active_staff(dw_1, head());
        dw_1.scroll_to_row(dw_1.row_count());
    } else {
        take_over_first_row();
    }
    dw_1.set_column("ready_money");
    st_2.set_text(number_caption());
}

void w_finance_outlay::take_over_first_row() {
    // Emptied first, so that it counts as a change even for the operator who is named already.
    dw_1.set_item(1, "ywy", null);
    dw_1.set_item(1, "ywy", gstr_login.username);
}

void w_finance_outlay::complete_row(int row) {
    // The amount due must be refreshed first, because `mark_advance` compares the payment with it.
    refresh_payment(dw_1, row, head());
    mark_advance(dw_1, row);
}

void w_finance_outlay::add_row() {
    // A cell still being edited is accepted first; if its text is refused, no row is added.
    if (dw_1.accept_text())
        dw_1.scroll_to_row(append_payment(dw_1, head()));
}

void w_finance_outlay::lift_filter() {
    // Both lists go back to their first item, so that they do not show a filter that no longer
    // applies.
    dw_1.filter("");
    ddlb_2.select_list_item(0);
    ddlb_3.select_list_item(0);
}

bool w_finance_outlay::save() {
    if (!dw_1.accept_text() || !confirmed("", "是否确认保存单据?", Icon::Exclamation))
        return false;
    // `write_rows` compares the stored rows with the row count of the data window, so it needs the
    // document unfiltered.
    lift_filter();
    // The checks run from left to right, and nothing is stored unless `f_save_text` answers "yes".
    // After a failure the window stays open with its edits.
    if (f_save_text(*this, dw_1) != "yes" ||
        !saves_.store([this] { store_collection(dw_1, head()); },
                      {.icon = Icon::Information, .unconfirmed = unconfirmed_document}))
        return false;
    if (confirmed("", "是否打印工资领取单?"))
        print_form();
    close_window();
    return true;
}

void w_finance_outlay::print_form() const {
    // The document is stored by now: a form that cannot be printed must not make it look
    // unsaved, and the operator, taking it for lost, pay twice.
    try_after_commit([this] { print_collection_form(head()); },
                     "单据已保存，但工资领取单未能打印。");
}

} // namespace velquist::calvix
