/*
 * Decides whether the rows of a window's grid are complete enough to save, using a table that maps
 * each window to the column ranges it requires. `check_completeness` looks up the window's entry,
 * scans the rows for the first gap and turns the result into a message and a "yes" or "no". One
 * window has a further condition on its year and month, which is tested after its rows.
 */
#include "calvix/services/completeness_check.h"

#include "contracts/windows.h"
#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/data/data_store.h"

#include <algorithm>

namespace velquist::calvix {

namespace {

/// The columns numbered `first` to `last` must be filled. "{}" stands for the row's number.
struct Required {
    // Both ends are inclusive and columns count from 1, so {4, 23} covers twenty columns and {1,
    // 1} a single one.
    int first;
    int last;
    std::string_view complaint;
};

struct Requirements {
    WindowName window;
    std::string_view no_rows;
    /// In ascending order, which decides what a row with several gaps is told.
    std::vector<Required> columns;
};

// This text has no "{}", so the row number is simply not mentioned.
constexpr std::string_view no_payee = "部门名称、职工姓名、领取类型不能空缺!";
constexpr std::string_view no_creditor = "部门名称、职工姓名不能空缺!";
constexpr std::string_view no_worker = "第{}行部门名称、职工编号，职工姓名不能空缺!";
constexpr std::string_view no_piece_work = "第{}行产品名称、工序名称不能空缺!";
constexpr std::string_view no_piece_wage = "第{}行计件工资单价、数量、计件工资不能空缺!";

const Requirements all_requirements[] = {
    {windows::w_finance_outlay,
     "工资表无记录!",
     {{2, 3, no_payee}, {4, 5, "请填写领取工资金额!"}, {6, 6, no_payee}}},
    {windows::w_money_data,
     "工资表无职工记录!",
     {{2, 3, "第{}行职工编号，职工姓名不能空缺!"}, {4, 23, "第{}行工资项目金额不能空缺!"}}},
    {windows::w_report_debt_temp,
     "工资表无记录!",
     {{1, 1, no_creditor}, {2, 2, "请填写工资累计结存金额!"}, {3, 3, no_creditor}}},
    {windows::w_spfl_modify, "产品分类无记录!", {{1, 1, "产品分类不能空缺!"}}},
    {windows::w_splb_modify, "产品档案无记录!", {{1, 1, "产品名称不能空缺!"}}},
    {windows::w_gxlb_modify, "工序类别无记录!", {{1, 1, "工序类别不能空缺!"}}},
    {windows::w_ware_stock_gxmc, "工序档案无记录!", {{3, 3, "工序名称不能空缺!"}}},
    {windows::w_ware_stock_gzmc, "工种档案无记录!", {{1, 1, "工种名称不能空缺!"}}},
    {windows::w_ware_stock_data_jj,
     "计件工资表无记录!",
     {{1, 3, no_worker},
      {4, 4, no_piece_work},
      {8, 8, no_piece_work},
      {10, 10, no_piece_wage},
      {15, 16, no_piece_wage}}},
    {windows::w_ware_stock_data_js,
     "计时工资表无记录!",
     {{1, 3, no_worker},
      {4, 4, "第{}行工种名称不能空缺!"},
      {6, 8, "第{}行计时工资单价、数量、计时工资不能空缺!"}}},
};

/// Blanks and zero count as filled.
bool is_empty(const Value& cell) {
    // A cell that holds a number gives no text pointer here, so it is empty only when it is null.
    const auto* text = cell.get_if<std::string>();
    return cell.is_null() || (text != nullptr && text->empty());
}

Nullable<std::string> first_gap(const Requirements& requirements, const DataStore& rows) {
    if (rows.row_count() == 0)
        return std::string(requirements.no_rows);
    // Rows come before columns: a gap in the last column of row 1 is reported ahead of one in the
    // first column of row 2.
    for (int row = 1; row <= rows.row_count(); ++row) {
        for (const auto& [first, last, complaint] : requirements.columns) {
            for (int column = first; column <= last; ++column) {
                if (is_empty(rows.get_item(row, column)))
                    return replace_all(complaint, "{}", std::to_string(row));
            }
        }
    }
    return null;
}

Nullable<std::string> first_complaint(const Window& window, const DataStore& rows) {
    // Entries are matched by the identity of the window object, not by its title or class.
    const auto* requirements = std::ranges::find(
        all_requirements, &window, [](const Requirements& entry) { return entry.window.window(); });
    if (requirements == std::end(all_requirements))
        return null;
    if (auto gap = first_gap(*requirements, rows); gap.has_value())
        return gap;
    // Asked last, so the operator hears about missing rows and cells before the missing year and
    // month.
    if (&window == windows::w_money_data.window() && !windows::w_money_data->has_year_and_month())
        return "请选择年月!";
    return null;
}

} // namespace

std::string check_completeness(const Window& window, const DataStore& rows) {
    const auto complaint = first_complaint(window, rows);
    if (complaint.is_null())
        return "yes";
    message_box("提示", *complaint, Icon::StopSign);
    return "no";
}

} // namespace velquist::calvix
