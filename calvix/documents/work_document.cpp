/*
 * Describes the piece-rate and hourly documents and carries out the rules they share. Each kind is
 * a `WorkDocument` that names its columns, its price column and its code tables, so the functions
 * below work on either without asking which it is. While the operator edits, `complete_row` fills
 * in whatever depends on the changed cell. On saving, `store_work_document` numbers and computes
 * the rows, writes them, and passes their names and prices on to the code tables and catalogues.
 */
#include "calvix/documents/work_document.h"

#include "contracts/lists.h"
#include "runtime/data/table.h"

#include <algorithm>

namespace velquist::calvix {
namespace {

TableColumn work_column(std::string name, std::string heading, int width) {
    return text_column(std::move(name), std::move(heading), width).initial(placeholder);
}

// The drop-down refers to the name list by its definition name, so that definition must be
// registered before a window uses it. Typing stays allowed because a new name is added to the code
// table when the document is stored.
TableColumn code_column(const CodeTable& codes, std::string heading) {
    return work_column(codes.name_column, std::move(heading), 124)
        .drop_down(codes.list_name(), codes.name_column)
        .allow_typing();
}

/// The completeness check reads the columns by position: the employee's three, then `work`.
Definition work_rows(const std::string& table, const std::vector<TableColumn>& work,
                     const std::vector<std::string>& screen_order) {
    Table rows{
        .name = "dw_" + table,
        .query = "FROM " + table + " WHERE bh = ? ORDER BY idbh, id",
        .arguments = {{"number"}},
        .update = {table},
        .columns = {row_number_column(), text_column("bmmc", "部门名称", 92),
                    text_column("empbh", "职工编号", 76),
                    text_column("empname", "职工姓名", 96)
                        .drop_down(definitions::dw_crm_empquery, "empname")
                        .allow_typing()},
        .screen_order = {"row_number", "empname", "empbh", "bmmc"},
        .frozen_columns = 2,
    };
    // The order of `work` sets the column positions, while `screen_order` is kept apart, so that
    // the display can change without moving columns that are read by position.
    std::ranges::copy(work, std::back_inserter(rows.columns));
    std::ranges::copy(screen_order, std::back_inserter(rows.screen_order));
    return make_table(std::move(rows));
}

void put_employee(DataStore& rows, int row, const StaffMember& employee) {
    rows.set_item(row, "empname", employee.empname);
    rows.set_item(row, "empbh", employee.empbh);
    rows.set_item(row, "bmmc", employee.bmmc);
}

// Goes through all rows, not just the edited one. An amount is set only where it differs from the
// product, so a row that is already right is left untouched. A price of 2.5 and a quantity of 40
// give 100.
void compute_amounts(const WorkDocument& kind, DataStore& rows) {
    const int price = rows.column_number(kind.price_column);
    const int quantity = rows.column_number("sl");
    const int amount = rows.column_number("je");
    for (int row = 1; row <= rows.row_count(); ++row) {
        const auto product =
            rows.get_item_decimal(row, price) * rows.get_item_decimal(row, quantity);
        if (!identical(product, rows.get_item_decimal(row, amount)))
            rows.set_item(row, amount, product);
    }
}

} // namespace

WorkDocument piece_rate_document() {
    // The bare data columns carry the number, date and keys of each row and have no heading. `id`
    // is listed here but not in the hourly document.
    const std::vector<TableColumn> work{
        code_column(product_table, "产品名称"),
        work_column("spfl", "产品分类", 88),
        work_column("ggxh", "规格型号", 96),
        work_column("gxbh", "工序编号", 76),
        code_column(process_table, "工序名称"),
        work_column("gxlb", "工序类别", 88),
        quantity_column("gxjj", "计件单价").initial(0),
        data_column("bh"),
        data_column("rq", datetime_type),
        data_column("idbh", integer_type),
        data_column("id", key_type),
        quantity_column("sl", "数量").initial(0).total(),
        amount_column("je", "计件工资").initial(0).total(),
    };
    return {.title = "计件工资单",
            .window_width = 1260,
            .rows = work_rows("piece_doc", work, {"splb", "spfl", "ggxh", "gxmc"}),
            .price_column = "gxjj",
            .code_tables = {product_table, process_table},
            .catalogues = {product_classes, process_categories},
            .list = windows::w_ware_stock_data_jj_query};
}

WorkDocument hourly_document() {
    const std::vector<TableColumn> work{
        code_column(job_type_table, "工种名称"),
        work_column("spdw", "单位", 72),
        quantity_column("gzjj", "计时单价").initial(0),
        quantity_column("sl", "数量").initial(0),
        amount_column("je", "计时工资").initial(0).total(),
        data_column("bh"),
        data_column("rq", datetime_type),
        data_column("idbh", integer_type),
    };
    // No columns are added to the screen order, and `catalogues` stays empty, so storing an hourly
    // document completes none.
    return {.title = "计时工资单",
            .window_width = 980,
            .rows = work_rows("hourly_doc", work, {}),
            .price_column = "gzjj",
            .code_tables = {job_type_table},
            .list = windows::w_ware_stock_data_js_query};
}

int append_work_row(DataStore& rows, const DocumentHead& head, const StaffMember& employee) {
    const int row = rows.insert_row();
    put_employee(rows, row, employee);
    stamp_row(rows, row, head);
    // This number is provisional. After row 2 of 3 is deleted, the next row appended is again
    // number 3, like the one that moved up; `store_work_document` numbers them all anew.
    rows.set_item(row, "idbh", row);
    return row;
}

std::vector<StaffMember> staff_of_department(const std::string& department) {
    DataStore list(definitions::dw_crm_empquery_bmmc);
    list.retrieve(department, flag_yes);
    std::vector<StaffMember> staff;
    for (int row = 1; row <= list.row_count(); ++row) {
        staff.push_back({.bmmc = department,
                         .empbh = *list.get_item_string(row, "empbh"),
                         .empname = *list.get_item_string(row, "empname")});
    }
    return staff;
}

void complete_row(const WorkDocument& kind, DataStore& rows, int row, std::string_view column) {
    // Finds the code table whose name column was edited; the end of the list means that the column
    // is no such name.
    const auto codes = std::ranges::find(kind.code_tables, column, &CodeTable::name_column);
    if (column == "empname")
        put_employee(rows, row, find_employee(rows.get_item(row, column).to_string()));
    else if (codes != kind.code_tables.end())
        look_up(*codes, rows, row);
    else if (column == kind.price_column || column == "sl" || column == "je")
        compute_amounts(kind, rows);
}

void store_work_document(const WorkDocument& kind, DataStore& rows, const DocumentHead& head) {
    // The idbh is made to follow the current order of the rows, which is the order in which the
    // document is read back.
    for (int row = 1; row <= rows.row_count(); ++row) {
        stamp_row(rows, row, head);
        rows.set_item(row, "idbh", row);
    }
    // Catches amounts left behind when a name brought in a new price, and must come before the
    // rows are written.
    compute_amounts(kind, rows);
    write_rows(rows, head);

    // Runs after `write_rows`, which throws if the document was changed elsewhere, so the code
    // tables are not touched in that case. Rows are taken in order, so if two give the same name
    // prices of 5 and 6, the entry ends with 6.
    for (int row = 1; row <= rows.row_count(); ++row) {
        for (const CodeTable& codes : kind.code_tables)
            keep_in_step(codes, rows, row);
    }
    for (const Catalogue& catalogue : kind.catalogues)
        complete_catalogue(catalogue);
}

} // namespace velquist::calvix
