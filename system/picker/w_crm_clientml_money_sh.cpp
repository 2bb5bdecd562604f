/*
 * Offers the people in `missing_staff` for ticking and appends the ticked ones to the wage window.
 * The opener must leave a string in `message.stringparm`, which is kept until the hand-over.
 * Closing empties the table, whichever button was used.
 */
#include "system/picker/w_crm_clientml_money_sh.h"

#include "contracts/functions.h"
#include "contracts/windows.h"
#include "database/stored_texts.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"

namespace velquist::system {
namespace {

Definition missing_staff_table() {
    return make_table({
        .name = "dw_missing_staff",
        .query = "FROM missing_staff ORDER BY id",
        .columns = {text_column("empflag", "加入", 56).check_box(flag_yes, flag_no),
                    text_column("bmmc", "部门", 140).read_only(),
                    text_column("empbh", "职工编号", 100).read_only(),
                    text_column("empname", "姓名", 120).read_only()},
    });
}

} // namespace

w_crm_clientml_money_sh::w_crm_clientml_money_sh()
    : Window({.title = "补充工资表人员", .kind = WindowKind::Modal, .size = {500, 420}}),
      dw_1(this, "dw_1", missing_staff_table()) {
    set_layout(VBox{gb_1.around(dw_1), HBox{Stretch{}, cb_1, cb_2}});
    cb_1.on_clicked([this] { add_ticked(); });
    cb_2.on_clicked([this] { close_window(); });
}

void w_crm_clientml_money_sh::open_event() {
    is_bh = message.stringparm;
    f_windowcenter(*this);
    dw_1.retrieve();
}

void w_crm_clientml_money_sh::close_event() {
    try {
        // The people were handed over as copies, so emptying the table cannot affect them.
        Transaction transaction;
        sqlca.execute_statement("DELETE FROM missing_staff");
        transaction.commit();
    } catch (const SqlError&) {
        // Nothing is lost: the next staff check empties the table before it fills it.
    }
}

void w_crm_clientml_money_sh::add_ticked() {
    // Takes in the edit still in progress; if it is refused, the window stays open.
    if (!dw_1.accept_text())
        return;
    std::vector<StaffMember> ticked;
    for (int row = 1; row <= dw_1.row_count(); ++row) {
        // A null column reads as an empty string, so a row with no `empflag` counts as not ticked.
        const auto text = [&](const char* column) {
            return dw_1.get_item_string(row, column).value_or("");
        };
        if (text("empflag") == flag_yes)
            ticked.push_back({text("bmmc"), text("empbh"), text("empname")});
    }
    // Called even with nobody ticked, and then passes an empty list.
    windows::w_money_data->append_staff(is_bh, ticked);
    close_window();
}

} // namespace velquist::system
