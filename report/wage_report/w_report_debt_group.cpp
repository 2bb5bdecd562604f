/*
 * Shows one stored wage table at a time. The query button fixes the period, then `ue_loadgz` sets
 * the headings, counts the rows and either empties or fills `dw_1`. The department and employee
 * lists work on `dw_1` through `show_only` and start no query.
 */
#include "report/wage_report/w_report_debt_group.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "contracts/month_choice.h"
#include "contracts/wage_items.h"
#include "runtime/core/message_box.h"

namespace velquist::report {

w_report_debt_group::w_report_debt_group()
    : Window({.title = "工资查询统计", .size = {1320, 680}}) {
    set_layout(VBox{
        HBox{gb_1.around(HBox{p_1, em_1, st_2, ddlb_1, st_3, Gap{}, st_6, ddlb_4, cb_3}),
             Weighted(1, gb_2.around(HBox{st_4, ddlb_2, Gap{}, st_5, ddlb_3, Stretch{}}))},
        dw_1,
        HBox{Stretch{}, cb_2},
    });
    dw_2.set_visible(false);
    offer_months(em_1, ddlb_1, ddlb_4);
    cb_3.on_clicked([this] { query(); });
    cb_2.on_clicked([this] { close_window(); });
    ddlb_2.on_selected([this] { dw_1.show_only("bmmc", ddlb_2.text()); });
    ddlb_3.on_selected([this] { dw_1.show_only("empname", ddlb_3.text()); });
}

void w_report_debt_group::open_event() {
    f_windowcenter(*this);
    ddlb_2.set_items(department_names());
    ddlb_3.set_items(active_staff_names());
    // Headed by the offered category's items already, not by their numbers.
    caption_items(dw_1, read_wage_items(ddlb_4.text()));
    dw_1.set_focus();
}

void w_report_debt_group::query() {
    // Joined as text: "2024" and "03" give "202403", the form compared with `bh`.
    is_period = em_1.text() + ddlb_1.text();
    ue_loadgz();
}

void w_report_debt_group::ue_loadgz() {
    const std::string category = ddlb_4.text();
    // Done before the count, so that the headings match the chosen category whether or not rows
    // are found.
    caption_items(dw_1, read_wage_items(category));
    if (count_stored_wages(is_period, category) < 1) {
        // Emptied, so that no earlier amounts stand under this category's headings.
        dw_1.reset();
        message_box("", "没有找到符合条件的工资记录。");
        return;
    }
    // Category before period, the order of the definition's arguments and the reverse of the count
    // above.
    dw_1.retrieve(category, is_period);
}

} // namespace velquist::report
