#include "system/key_columns.h"

#include "runtime/core/message_box.h"
#include "runtime/core/text.h"
#include "runtime/sql/connection.h"
#include "runtime/ui/data_window.h"

#include <set>

namespace velquist::system {

namespace {

bool refuse(DataWindow& grid, int row, const RequiredColumn& column, const std::string& fault) {
    grid.scroll_to_row(row);
    grid.set_column(column.name);
    grid.set_focus();
    message_box("提示", "第" + std::to_string(row) + "行" + std::string(column.caption) + fault,
                Icon::StopSign);
    return false;
}

struct UniqueCell {
    std::string update_sql;
    std::int64_t row_key;
    std::string text;
};

std::vector<UniqueCell> unique_cells_of_changed_rows(const DataStore& rows,
                                                     const std::vector<RequiredColumn>& columns) {
    const auto& [table, key] = rows.definition().update;
    std::vector<UniqueCell> cells;
    for (const auto& column : columns) {
        const auto sql =
            "UPDATE " + table + " SET " + std::string(column.name) + " = ? WHERE " + key + " = ?";
        for (int row = 1; column.unique && row <= rows.row_count(); ++row) {
            if (rows.get_item_status(row) == RowStatus::Modified)
                cells.push_back({sql, rows.get_item_decimal(row, key)->to_integer(),
                                 *rows.get_item_string(row, column.name)});
        }
    }
    return cells;
}

} // namespace

bool check_required(DataWindow& grid, const std::vector<RequiredColumn>& columns) {
    std::set<std::pair<std::string_view, std::string>> seen;
    for (int row = 1; row <= grid.row_count(); ++row) {
        for (const auto& column : columns) {
            const auto text = grid.get_item_string(row, column.name).value_or("");
            if (trim(text).empty())
                return refuse(grid, row, column, "不能空缺!");
            if (column.unique && !seen.emplace(column.name, text).second)
                return refuse(grid, row, column, "“" + text + "”重复!");
        }
    }
    return true;
}

void update_with_swaps(DataStore& rows, const std::vector<RequiredColumn>& columns) {
    const auto cells = unique_cells_of_changed_rows(rows, columns);
    for (const auto& cell : cells) {
        const auto untypable_stand_in = '\x1b' + std::to_string(cell.row_key);
        sqlca.execute_statement(cell.update_sql, {untypable_stand_in, cell.row_key});
    }
    rows.update();
    // The update has written only the cells that changed.
    for (const auto& cell : cells)
        sqlca.execute_statement(cell.update_sql, {cell.text, cell.row_key});
}

} // namespace velquist::system
