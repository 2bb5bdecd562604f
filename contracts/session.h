#pragma once

#include <array>
#include <string>
#include <string_view>

/// Who is logged in. The login fills both records, once; until then every field is empty.
namespace velquist {

struct str_login {
    std::string userid;
    std::string username;
};

/// An operator's rights. "Y" grants one; "N" and anything else refuse it.
struct str_user {
    std::string personnel_records;
    std::string wage_items;
    std::string wage_entry;
    std::string wage_payout;
    std::string piece_wages;
    std::string hourly_wages;
    std::string opening_balances;
    std::string piece_setup;
    std::string hourly_setup;
    std::string personnel_query;
    std::string wage_query;
    std::string payout_query;
    std::string operator_admin;
    std::string database_init;
};

extern str_login gstr_login;
extern str_user gstr_rights;

inline constexpr std::string_view right_granted = "Y";
inline constexpr std::string_view right_refused = "N";

using RightField = std::string str_user::*;

struct Right {
    RightField field;
    /// In the table `operator_right`.
    std::string_view column;
    std::string_view caption;
};

/// In the order of `str_user`.
inline constexpr std::array<Right, 14> all_rights{{
    {&str_user::personnel_records, "personnel_records", "人事档案资料管理"},
    {&str_user::wage_items, "wage_items", "工资项目及计算公式设置"},
    {&str_user::wage_entry, "wage_entry", "工资录入"},
    {&str_user::wage_payout, "wage_payout", "工资领取"},
    {&str_user::piece_wages, "piece_wages", "计件工资管理"},
    {&str_user::hourly_wages, "hourly_wages", "计时工资管理"},
    {&str_user::opening_balances, "opening_balances", "职工工资累计结存初始化"},
    {&str_user::piece_setup, "piece_setup", "计件工资初始化"},
    {&str_user::hourly_setup, "hourly_setup", "工种及计时工资单价"},
    {&str_user::personnel_query, "personnel_query", "人事档案资料查询"},
    {&str_user::wage_query, "wage_query", "工资查询统计"},
    {&str_user::payout_query, "payout_query", "工资领取查询"},
    {&str_user::operator_admin, "operator_admin", "操作员设置"},
    {&str_user::database_init, "database_init", "初始化数据库"},
}};

/// Whether the logged-in operator holds that right.
bool has_right(RightField field);

} // namespace velquist
