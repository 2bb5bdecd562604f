/*
 * Declares the editing window for the staff: changes gather in `dw_1` and are stored through
 * `save`, which the button and the close check share.
 */
#pragma once

#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"
#include "system/staff/staff_list.h"

namespace velquist::system {

/// Keeps the staff list.
class w_personnel_records : public Window {
public:
    w_personnel_records();

private:
    void open_event() override;
    bool close_query_event() override;

    void add_employee();
    void delete_employee();
    void review_edit(const ItemChange& change);
    // False if the input is refused or storing fails, true once the staff are stored.
    bool save();

    DataWindow dw_1{this, "dw_1", dw_personnel()};
    StaticText st_1{this, "st_1", "新部门可直接输入；职工离职时请取消“在职”。", TextStyle::Hint};
    Button cb_1{this, "cb_1", faces::add};
    Button cb_2{this, "cb_2", faces::remove};
    Button cb_3{this, "cb_3", faces::save};
    Button cb_4{this, "cb_4", faces::close};
};

} // namespace velquist::system
