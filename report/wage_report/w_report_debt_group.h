#pragma once

#include "report/wage_report/stored_wages.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

#include <string>

namespace velquist::report {

/// The stored wage table of a period and category, headed by that category's items, to be read
/// and narrowed to one department or one employee. It changes nothing.
class w_report_debt_group final : public Window {
public:
    w_report_debt_group();

private:
    void open_event() override;

    void query();
    void ue_loadgz();

    /// Bound, and used by nothing; it is not shown.
    DataWindow dw_2{this, "dw_2"};
    DropDownList ddlb_3{this, "ddlb_3", 6};
    StaticText st_5{this, "st_5", "职工"};
    DropDownList ddlb_2{this, "ddlb_2", 7};
    StaticText st_4{this, "st_4", "部门"};
    DropDownList ddlb_4{this, "ddlb_4", 5};
    StaticText st_6{this, "st_6", "工资类别"};
    DropDownList ddlb_1{this, "ddlb_1", 2};
    StaticText st_3{this, "st_3", "月"};
    EditMask em_1{this, "em_1", 4};
    StaticText st_2{this, "st_2", "年"};
    Button cb_2{this, "cb_2", faces::close};
    Button cb_3{this, "cb_3", {"查询", Glyph::Query, true}};
    Picture p_1{this, "p_1", "report/wage_report/wage_report.svg", {28, 28}};
    DataWindow dw_1{this, "dw_1", stored_wages()};
    GroupBox gb_1{this, "gb_1", "工资表"};
    GroupBox gb_2{this, "gb_2", "筛选"};

    /// The year and month of the last query, such as "202403"; empty before the first.
    std::string is_period;
};

} // namespace velquist::report
