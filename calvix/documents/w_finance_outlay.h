#pragma once

#include "calvix/documents/document_window.h"

namespace velquist::calvix {

/// The wage collection and advance document. A new one starts with all the active staff.
class w_finance_outlay final : public DocumentWindow {
public:
    w_finance_outlay();

private:
    void show_document(bool is_new) override;
    bool save() override;

    void take_over_first_row();
    void complete_row(int row);
    void add_row();
    void lift_filter();
    /// Prints the stored document's form; a failure is told as such, and the document stays stored.
    void print_form() const;

    GroupBox gb_1{this, "gb_1"};
    StaticText st_2{this, "st_2", "", TextStyle::Strong};
    StaticText st_4{this, "st_4", "只看部门"};
    StaticText st_5{this, "st_5", "只看职工"};
    Button cb_4{this, "cb_4", faces::add};
    Button cb_3{this, "cb_3", faces::remove};
    StaticText st_1{this, "st_1", "实领金额超过应领金额的，记为预支工资。", TextStyle::Hint};
    Button cb_1{this, "cb_1", faces::save};
    Button cb_2{this, "cb_2", faces::close};
};

} // namespace velquist::calvix
