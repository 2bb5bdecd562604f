/*
 * Edits the staff in a grid that is written to the database only when `save` runs. Names with
 * wages or documents behind them are refused at once on renaming or deletion, and once more by
 * `store_staff`. Closing goes through `may_close`, which is given the same `save` as the button.
 */
#include "system/staff/w_personnel_records.h"

#include "contracts/functions.h"
#include "runtime/core/text.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/questions.h"

namespace velquist::system {

w_personnel_records::w_personnel_records()
    : Window({.title = "人事档案资料管理", .size = {760, 560}}) {
    set_layout(VBox{
        dw_1,
        HBox{cb_1, cb_2, st_1, cb_3, cb_4},
    });
    dw_1.on_item_changed([this](const ItemChange& change) { review_edit(change); });
    cb_1.on_clicked([this] { add_employee(); });
    cb_2.on_clicked([this] { delete_employee(); });
    cb_3.on_clicked([this] { save(); });
    cb_4.on_clicked([this] { close_window(); });
}

void w_personnel_records::open_event() {
    f_windowcenter(*this);
    // The drop-down has rows of its own, which retrieving the staff does not load.
    dw_1.get_child("bmmc").retrieve();
    dw_1.retrieve();
    dw_1.set_focus();
}

bool w_personnel_records::close_query_event() {
    return may_close(dw_1, [this] { return save(); });
}

void w_personnel_records::add_employee() {
    if (!dw_1.accept_text())
        return;
    dw_1.scroll_to_row(dw_1.insert_row());
    dw_1.set_column("empbh");
    dw_1.set_focus();
}

void w_personnel_records::delete_employee() {
    // An early refusal only: the row leaves the grid here, and `save` checks the name again when
    // it stores the deletion.
    if (const auto name = name_in_use(dw_1, dw_1.get_row()); name.has_value())
        message_box("提示", must_keep_name(*name), Icon::StopSign);
    else
        dw_1.delete_row(dw_1.get_row());
}

void w_personnel_records::review_edit(const ItemChange& change) {
    // A stray blank would make a second department, or a name that only looks the same.
    const auto typed = trim(dw_1.get_item_string(change.row, change.column).value_or(""));
    dw_1.set_item(change.row, change.column, typed);
    if (change.column != "empname")
        return;
    // Compares with the trimmed text, so retyping the stored name with a blank after it passes; a
    // refused name is put back.
    if (const auto name = name_in_use(dw_1, change.row); name != typed) {
        dw_1.set_item(change.row, change.column, name);
        message_box("提示", must_keep_name(*name), Icon::StopSign);
    }
}

bool w_personnel_records::save() {
    // The checks come first, so a grid that fails them never starts a write.
    if (!dw_1.accept_text() || !check_required(dw_1, staff_requirements))
        return false;
    if (!try_save([this] { store_staff(dw_1); }))
        return false;
    // The staff are stored by now, whether or not the departments can be read again.
    if (try_after_commit(
            [this] { dw_1.get_child("bmmc").retrieve(); },
            "职工档案已保存，但部门列表未能刷新，重新打开本窗口后即显示新的部门列表。"))
        message_box("提示", "保存成功!");
    return true;
}

} // namespace velquist::system
