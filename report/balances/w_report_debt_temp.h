#pragma once

#include "report/balances/ledger.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/saves.h"
#include "runtime/ui/window.h"

namespace velquist::report {

/// The opening balances, one ledger row for each employee, typed in and saved as one grid. When
/// none is stored yet it proposes a balance of 0 for each of the active staff.
class w_report_debt_temp final : public Window {
public:
    w_report_debt_temp();

private:
    void open_event() override;
    bool close_query_event() override;

    void add_row();
    void fill_department(int row);
    /// Reads the stored balances, or proposes them if there are none.
    void read_balances();
    /// Answers whether the balances were stored, and closes the window if they were.
    bool save();

    DropDownList ddlb_3{this, "ddlb_3", 6};
    StaticText st_5{this, "st_5", "只看职工"};
    DropDownList ddlb_2{this, "ddlb_2", 7};
    StaticText st_4{this, "st_4", "只看部门"};
    Button cb_4{this, "cb_4", faces::close};
    Button cb_3{this, "cb_3", faces::save};
    Button cb_2{this, "cb_2", faces::remove};
    Button cb_1{this, "cb_1", faces::add};
    StaticText st_1{this, "st_1", "每位职工一行：开始使用本系统时尚未领取的工资。",
                    TextStyle::Hint};
    DataWindow dw_1{this, "dw_1", opening_balances()};
    GroupBox gb_1{this, "gb_1", "筛选"};
    /// Refused after a save of this window whose answer was lost, they offer to read the stored
    /// balances in place of the edits.
    RefusingSaves saves_{{.found = "数据库中的累计结存已有改动。",
                          .words = "重新读出已保存的累计结存",
                          .read = [this] { read_balances(); }}};
};

} // namespace velquist::report
