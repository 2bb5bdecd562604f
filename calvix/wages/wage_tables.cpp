/*
 * Builds the entry grid and the export table of wage rows from one shared column list, so that
 * both know the same fields. The entry grid reads wage_sheet_work by category alone, while the
 * export reads wage_sheet by period and category. New rows get the period and category as their
 * keys.
 */
#include "calvix/wages/wage_tables.h"

#include "runtime/core/text.h"
#include "runtime/data/table.h"

namespace velquist::calvix {
namespace {

/// `bh`, `empbh`, `empname`, the items, `bmmc`, `gzbh`.
std::vector<TableColumn> wage_columns() {
    // The order counts: these three columns put gz1 at number 4, the value of first_item_column. A
    // column added before the items would shift them all.
    std::vector<TableColumn> columns = {data_column("bh"),
                                        text_column("empbh", "职工编号", 76).read_only(),
                                        text_column("empname", "姓名", 84).read_only()};
    append_item_columns(columns);
    columns.push_back(text_column("bmmc", "部门", 88).read_only());
    columns.push_back(data_column("gzbh"));
    return columns;
}

} // namespace

std::string item_column_list() {
    std::vector<std::string> columns;
    for (int item = 1; item <= wage_item_count; ++item)
        columns.push_back(item_column(item));
    return join(columns, ", ");
}

Definition dw_money_data() {
    auto columns = wage_columns();
    // The completeness check names a row by its number.
    columns.push_back(row_number_column());
    // The row number is defined last and brought to the front by the screen order alone, which
    // leaves gz1 at number 4.
    return make_table({
        .name = "dw_money_data",
        .query = "FROM wage_sheet_work WHERE gzbh = ? ORDER BY id",
        .arguments = {{"category"}},
        .update = {"wage_sheet_work"},
        .columns = std::move(columns),
        .screen_order = {"row_number", "empbh", "empname", "bmmc"},
        .frozen_columns = 3,
    });
}

Definition dw_money_data_export(const WageMonth& month, const WageItems& items) {
    // The DataStore retrieves nothing here. It exists so that caption_items can set headings and
    // visibility, which the definition taken from it then carries.
    DataStore table(make_table({
        .name = "dw_money_data_export",
        .title = month.period_in_words() + "工资表",
        .subtitle = "工资类别：" + month.category,
        .query = "FROM wage_sheet WHERE bh = ? AND gzbh = ? ORDER BY id",
        .arguments = {{.name = "period", .bound = month.period},
                      {.name = "category", .bound = month.category}},
        .columns = wage_columns(),
        .screen_order = {"empbh", "empname", "bmmc"},
        .frozen_columns = 2,
        .read_only = true,
        .orientation = Orientation::Landscape,
    }));
    caption_items(table, items);
    return table.definition();
}

// The amounts are not set here: they come from the initial 0 of the item columns.
int append_wage_row(DataStore& table, const WageMonth& month, const StaffMember& employee) {
    const int row = table.insert_row();
    table.set_item(row, "bh", month.period);
    table.set_item(row, "empname", employee.empname);
    table.set_item(row, "empbh", employee.empbh);
    table.set_item(row, "bmmc", employee.bmmc);
    table.set_item(row, "gzbh", month.category);
    return row;
}

} // namespace velquist::calvix
