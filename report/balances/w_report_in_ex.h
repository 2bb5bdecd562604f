#pragma once

#include "contracts/date_picker.h"
#include "report/balances/ledger.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::report {

/// The balance statistics: every employee's balance beside the collection documents of a range of
/// days, from which a document is opened or deleted and an employee's ledger is looked into.
class w_report_in_ex final : public Window {
public:
    w_report_in_ex();

private:
    void open_event() override;

    /// Counts the balances afresh and lists the documents of the range, offering to hide the
    /// balances of 0.00 when the operator has asked for it.
    void count(bool offer_to_hide_zeros);
    void open_document();
    void delete_document();
    void open_ledger();

    StaticText st_1{this, "st_1", "职工工资累计结存", TextStyle::Heading};
    Button cb_6{this, "cb_6", {"打开单据", Glyph::Edit}};
    Button cb_5{this, "cb_5", faces::close};
    Button cb_3{this, "cb_3", {"删除单据", Glyph::Delete}};
    Button cb_1{this, "cb_1", {"重新统计", Glyph::Refresh, true}};
    StaticText st_2{this, "st_2", "工资领取单据", TextStyle::Heading};
    std::unique_ptr<DatePicker> uo_2 = create_date_picker(this, "uo_2", PickerStyle::ShortDate);
    StaticText st_8{this, "st_8", "到"};
    std::unique_ptr<DatePicker> uo_1 = create_date_picker(this, "uo_1", PickerStyle::ShortDate);
    StaticText st_6{this, "st_6", "从"};
    Picture p_1{this, "p_1", "report/balances/balances.svg", {28, 28}};
    DataWindow dw_2{this, "dw_2", balance_list()};
    /// Nothing reads or writes it, and it is not shown.
    SingleLineEdit sle_4{this, "sle_4"};
    StaticText st_7{this, "st_7", "结存统计全部职工的全部单据，不受单据日期限制。",
                    TextStyle::Hint};
    StaticText st_5{this, "st_5", "双击职工，查看其全部单据。", TextStyle::Hint};
    StaticText st_4{this, "st_4", "双击单据即可打开；删除后请重新统计结存。", TextStyle::Hint};
    StaticText st_3{this, "st_3", "单据日期"};
    DataWindow dw_1{this, "dw_1", collection_documents()};
    GroupBox gb_1{this, "gb_1"};
    GroupBox gb_2{this, "gb_2"};
    GroupBox gb_3{this, "gb_3", "统计"};
};

} // namespace velquist::report
