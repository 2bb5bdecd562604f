#include "calvix/wages/w_money_itemexp.h"

#include "calvix/wages/w_formula_help.h"
#include "contracts/functions.h"
#include "contracts/month_choice.h"
#include "runtime/sql/transaction.h"
#include "runtime/ui/questions.h"
#include "runtime/ui/window_registry.h"

namespace velquist::calvix {

w_money_itemexp::w_money_itemexp() : Window({.title = "工资项目及计算公式", .size = {900, 728}}) {
    set_layout(VBox{
        gb_1.around(HBox{st_4, ddlb_2, Stretch{}, em_1, st_2, ddlb_1, st_3}),
        dw_1,
        HBox{st_1, cb_3, cb_2, cb_1},
    });
    offer_months(em_1, ddlb_1, ddlb_2);
    // The items hold for every month; the date is only shown.
    em_1.set_enabled(false);
    ddlb_1.set_enabled(false);

    ddlb_2.on_selected([this] { switch_category(); });
    cb_3.on_clicked([] { open_window(formula_help_window); });
    cb_2.on_clicked([this] { save(); });
    cb_1.on_clicked([this] { close_window(); });
}

void w_money_itemexp::open_event() {
    f_windowcenter(*this);
    category_ = ddlb_2.text();
    dw_1.retrieve(category_);
    dw_1.set_focus();
}

void w_money_itemexp::switch_category() {
    // Until the new rows are there, the list goes on naming those on show.
    const std::string chosen = ddlb_2.text();
    ddlb_2.set_text(category_);
    if (!dw_1.accept_text())
        return;
    bool stored = false;
    if (dw_1.has_changes() &&
        !offer_to_save("", "是否保存修改过的工资表计算公式?", [&] { return stored = store(); }))
        return;
    const auto read_chosen = [&] { dw_1.retrieve(chosen); };
    // After a save, the rows on show stay those just stored, and the list still names their
    // category.
    const std::string stored_but_unread = "“" + category_ + "”的工资项目及计算公式已保存，但“" +
                                          chosen + "”的工资项目未能读出，请重新选择工资类别。";
    if (!stored)
        read_chosen();
    else if (!try_after_commit(read_chosen, stored_but_unread))
        return;
    category_ = chosen;
    ddlb_2.set_text(chosen);
}

void w_money_itemexp::save() {
    if (dw_1.accept_text())
        store();
}

bool w_money_itemexp::store() {
    return try_save([this] { dw_1.update(); });
}

} // namespace velquist::calvix
