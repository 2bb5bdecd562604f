/*
 * Describes the read-only table over `wage_sheet` and counts its rows under the same two
 * conditions, so a count of zero means that the table would be empty too.
 */
#include "report/wage_report/stored_wages.h"

#include "contracts/wage_items.h"
#include "runtime/data/table.h"
#include "runtime/sql/connection.h"

namespace velquist::report {

Definition stored_wages() {
    std::vector<TableColumn> columns = {text_column("empbh", "职工编号", 76),
                                        text_column("empname", "姓名", 84)};
    // The item columns fall between name and department here; `screen_order` names the department
    // third, and `frozen_columns` counts those same three.
    append_item_columns(columns);
    columns.push_back(text_column("bmmc", "部门", 88));
    return make_table({
        .name = "dw_wage_sheet_report",
        .query = "FROM wage_sheet WHERE gzbh = ? AND bh = ? ORDER BY id",
        .arguments = {{"category"}, {"period"}},
        .columns = std::move(columns),
        .screen_order = {"empbh", "empname", "bmmc"},
        .frozen_columns = 3,
        .read_only = true,
    });
}

// Period comes first here but second in the table's arguments; both are strings, so a swap would
// compile.
int count_stored_wages(const std::string& period, const std::string& category) {
    return sqlca.select_count("SELECT COUNT(*) FROM wage_sheet WHERE bh = ? AND gzbh = ?",
                              {period, category});
}

} // namespace velquist::report
