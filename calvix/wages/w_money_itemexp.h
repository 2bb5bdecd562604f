#pragma once

#include "contracts/wage_items.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/window.h"

namespace velquist::calvix {

/// Edits the captions, formulas and flags of one category's twenty items. A formula is stored as it
/// is typed; a fault in it is reported when the wage table comes to use it.
class w_money_itemexp : public Window {
public:
    w_money_itemexp();

private:
    void open_event() override;

    void switch_category();
    void save();
    bool store();

    DropDownList ddlb_2{this, "ddlb_2", 5};
    StaticText st_4{this, "st_4", "工资类别"};
    Button cb_3{this, "cb_3", {"公式说明", Glyph::Help}};
    EditMask em_1{this, "em_1", 4};
    DropDownList ddlb_1{this, "ddlb_1", 2};
    StaticText st_3{this, "st_3", "月"};
    StaticText st_2{this, "st_2", "年"};
    Button cb_2{this, "cb_2", faces::save};
    Button cb_1{this, "cb_1", faces::close};
    StaticText st_1{this, "st_1",
                    "提示：公式中用项目代码表示金额，如 gz1+gz2；没有公式的项目手工录入。",
                    TextStyle::Hint};
    DataWindow dw_1{this, "dw_1", dw_money_itemexp()};
    GroupBox gb_1{this, "gb_1"};

    /// That of the rows on show.
    std::string category_;
};

} // namespace velquist::calvix
