#pragma once

#include "calvix/wages/document_import.h"
#include "calvix/wages/stored_month.h"
#include "calvix/wages/wage_tables.h"
#include "contracts/windows.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"

namespace velquist::calvix {

/// The wage table of one period and category: loaded or started, typed into, saved and printed.
///
/// The period and the category that count are those of the rows on show, `loaded_month()`. The
/// year, month and category controls only say what to load next.
class w_money_data : public Window, public WageWindow {
public:
    w_money_data();

    bool has_year_and_month() const override;
    void append_staff(const std::string& period, const std::vector<StaffMember>& staff) override;
    void printtitle() override;
    Definition export_definition() const override;

private:
    void open_event() override;
    bool close_query_event() override;
    void close_event() override;

    DataWindow& grid();
    WageMonth loaded_month() const;

    void switch_month();
    /// Empties the table and loads the month that the year, month and category controls name.
    void load_chosen_month();
    bool may_switch();
    bool may_drop_refused_edits();
    void show_loaded_month();
    void ue_loadgz();
    void ue_loadhis();
    void show_staff_count();

    void ue_calcrow();
    void report(const FormulaFailures& failures);

    bool take_all_rows();
    void import_work(const WorkKind& work);
    void check_staff();
    void export_table();

    bool save();
    bool offer_current_formulas();
    bool store();
    void offer_own_save();
    void ue_loadgzprint();

    DataWindow dw_3{this, "dw_3", dw_money_data()};
    Button cb_7{this, "cb_7", {"核对人员", Glyph::Staff}};
    Button cb_6{this, "cb_6", {"加载计时工资", Glyph::Import}};
    Button cb_5{this, "cb_5", {"加载计件工资", Glyph::Import}};
    DropDownList ddlb_4{this, "ddlb_4", 5};
    StaticText st_6{this, "st_6", "工资类别"};
    DataWindow dw_2{this, "dw_2"};
    Button cb_4{this, "cb_4", {"加载", Glyph::Refresh}};
    Button cb_3{this, "cb_3", faces::save};
    CheckBox cbx_1{this, "cbx_1", ""};
    DropDownList ddlb_3{this, "ddlb_3", 6};
    StaticText st_5{this, "st_5", "职工"};
    DropDownList ddlb_2{this, "ddlb_2", 7};
    StaticText st_4{this, "st_4", "部门"};
    DropDownList ddlb_1{this, "ddlb_1", 2};
    StaticText st_3{this, "st_3", "月"};
    EditMask em_1{this, "em_1", 4};
    StaticText st_2{this, "st_2", "年"};
    Button cb_2{this, "cb_2", {"导出", Glyph::Export}};
    Button cb_1{this, "cb_1", faces::close};
    StaticText st_1{this, "st_1", "提示：先加载工资表，再逐格录入；设有公式的项目会自动计算。",
                    TextStyle::Hint};
    DataWindow dw_1{this, "dw_1", dw_money_data()};
    GroupBox gb_1{this, "gb_1", "工资表"};
    GroupBox gb_2{this, "gb_2", "筛选"};

    /// Empty until the first switch.
    std::string is_period;
    WorkingCopy working_copy_;
    /// A save of the rows on show has been refused because the month was saved elsewhere since.
    bool changed_elsewhere_ = false;
    /// The answer to the COMMIT of a save of the rows on show was lost, and no save has stored
    /// them since: the month may hold them already.
    bool unconfirmed_save_ = false;
    /// As last read.
    WageItems items_;
    /// So that a faulty formula does not interrupt every keystroke.
    FormulaFailures reported_;
};

} // namespace velquist::calvix
