/*
 * Ties each guarded window to the right that it needs and to the message shown without it. An
 * entry names a field of str_user, not its value, so admitted_to looks the right up in the login
 * record at the moment of the check. open_module makes that check itself; code that opens a window
 * by other means has to call admitted_to first.
 */
#pragma once

#include "contracts/session.h"
#include "contracts/windows.h"

/// The windows that a right guards, for the menu, the navigation panel and the lists.
namespace velquist {

// The member pointer lets an entry be a compile-time constant although the rights are filled in at
// login. The denial is a view, so its text must outlive the entry, as a literal does.
struct Module {
    WindowName window;
    RightField right;
    std::string_view denial;
};

/// Whether the logged-in operator holds its right. If not, its denial is shown under `title`.
[[nodiscard]] bool admitted_to(const Module& module, std::string title = "提示");
/// Opens its window if he is admitted.
void open_module(const Module& module);

namespace modules {

inline constexpr Module personnel_records{
    windows::w_personnel_records, &str_user::personnel_records, "您没有人事档案资料管理操作权限!"};
inline constexpr Module personnel_query{windows::w_personnel_query, &str_user::personnel_query,
                                        "您没有人事档案资料查询操作权限!"};
inline constexpr Module wage_items{windows::w_money_itemexp, &str_user::wage_items,
                                   "您没有工资项目及计算公式设置操作权限!"};
inline constexpr Module wage_entry{windows::w_money_data, &str_user::wage_entry,
                                   "您没有工资录入操作权限!"};
inline constexpr Module wage_payout{windows::w_finance_outlay, &str_user::wage_payout,
                                    "您没有工资领取操作权限!"};
// Window names do not tell what an entry is for: go by its right and its denial.
inline constexpr Module wage_query{windows::w_report_debt_group, &str_user::wage_query,
                                   "您没有工资查询统计操作权限!"};
inline constexpr Module payout_query{windows::w_report_in_ex, &str_user::payout_query,
                                     "您没有工资领取查询操作权限!"};
inline constexpr Module piece_wages{windows::w_ware_stock_data_jj_query, &str_user::piece_wages,
                                    "您没有计件工资管理操作权限!"};
inline constexpr Module hourly_wages{windows::w_ware_stock_data_js_query, &str_user::hourly_wages,
                                     "您没有计时工资管理操作权限!"};
inline constexpr Module opening_balances{windows::w_report_debt_temp, &str_user::opening_balances,
                                         "您没有职工工资累计结存初始化操作权限!"};
// Guarded by hourly_setup, not by hourly_wages, so an operator may hold either without the other.
inline constexpr Module job_types{windows::w_ware_stock_gzmc, &str_user::hourly_setup,
                                  "您没有计时工资初始化操作权限!"};
inline constexpr Module operators{windows::w_emp_user, &str_user::operator_admin,
                                  "您没有操作员设置权限!"};
inline constexpr Module database_init{windows::w_system, &str_user::database_init,
                                      "您没有初始化数据库权限!"};

/// Four editors share one right.
constexpr Module piece_setup(WindowName editor) {
    // The caller supplies the editor's window; the right and the denial stay the same for each.
    return {editor, &str_user::piece_setup, "您没有计件工资初始化操作权限!"};
}

} // namespace modules
} // namespace velquist
