#pragma once

#include "contracts/date_picker.h"
#include "report/balances/ledger.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::report {

/// One employee's ledger, read-only: at first all of it, then the days that the operator asks for.
class w_report_debt final : public Window {
public:
    w_report_debt();

private:
    void open_event() override;

    /// Reads the ledger afresh and shows the rows of the days from `uo_1` through `uo_2`.
    void query();

    StaticText st_4{this, "st_4",
                    "合计为所选日期内结存的增减；打开时列出全部单据，合计即累计结存。",
                    TextStyle::Hint};
    Button cb_5{this, "cb_5", faces::close};
    Button cb_3{this, "cb_3", {"查询", Glyph::Query, true}};
    std::unique_ptr<DatePicker> uo_2 = create_date_picker(this, "uo_2", PickerStyle::ShortDate);
    StaticText st_2{this, "st_2", "到"};
    std::unique_ptr<DatePicker> uo_1 = create_date_picker(this, "uo_1", PickerStyle::ShortDate);
    StaticText st_1{this, "st_1", "从"};
    DataWindow dw_1{this, "dw_1", employee_ledger()};
    GroupBox gb_1{this, "gb_1", "单据日期"};

    std::string is_employee;
};

} // namespace velquist::report
