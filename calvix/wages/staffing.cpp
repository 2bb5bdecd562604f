/*
 * Starts a month's wage table from the staff who belong in it and the amounts of the latest
 * earlier month, and lists the staff whom a table lacks. Both jobs select people through the same
 * function, so they agree on who is due a row. Starting a month gathers all its database input
 * first, then appends rows with the amounts carried over, and recalculates last. People are
 * matched by name throughout.
 */
#include "calvix/wages/staffing.h"

#include "calvix/wages/stored_month.h"
#include "calvix/wages/wage_tables.h"
#include "database/scales.h"
#include "database/stored_texts.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"

#include <array>
#include <unordered_map>

namespace velquist::calvix {
namespace {

using Amounts = std::array<Nullable<Decimal>, wage_item_count>;

// Keeps the order of the list, which its definition sorts by `empbh`, so the rows of a new month
// follow it too.
std::vector<StaffMember> staff_of(const WageMonth& month) {
    DataStore list(dw_crm_empquery_gzlb());
    list.retrieve(flag_yes, month.category);
    const Names already_paid = paid_in_other_category(month);
    std::vector<StaffMember> staff;
    for (int row = 1; row <= list.row_count(); ++row) {
        StaffMember employee{.bmmc = *list.get_item_string(row, "bmmc"),
                             .empbh = *list.get_item_string(row, "empbh"),
                             .empname = *list.get_item_string(row, "empname")};
        if (!already_paid.contains(employee.empname))
            staff.push_back(std::move(employee));
    }
    return staff;
}

// The subquery takes the greatest `bh` below this month's, so gaps do not matter: with 202401 and
// 202403 stored, 202405 starts from 202403. In a category's first month MAX gives null, no row
// matches, and the map is empty.
std::unordered_map<std::string, Amounts> amounts_before(const WageMonth& month) {
    auto rows = sqlca.open_cursor("SELECT empname, " + item_column_list() +
                                      " FROM wage_sheet WHERE gzbh = ? AND bh = "
                                      "(SELECT MAX(bh) FROM wage_sheet WHERE gzbh = ? AND bh < ?)",
                                  {month.category, month.category, month.period});
    std::unordered_map<std::string, Amounts> by_name;
    for (std::string name; rows.fetch(name);) {
        // Column 1 is the name that `fetch` has taken, so the first amount is read from column 2.
        int column = 1;
        for (auto& amount : by_name[name])
            rows.read(++column, as_money(amount));
    }
    return by_name;
}

/// Piece-rate and hourly pay is earned anew each month, and the import fills only cells that hold
/// 0.
bool carries_over(const WageItem& item) {
    // The match is by name: an item renamed in the category would be carried over like an ordinary
    // one.
    const std::string name = item.name.value_or("");
    return name != piece_rate_item && name != hourly_item;
}

} // namespace

FormulaFailures start_month(DataStore& table, const WageMonth& month) {
    const WageItems items = read_wage_items(month.category);
    const auto staff = staff_of(month);
    const auto earlier = amounts_before(month);

    // Hidden items are not left out here, so their amounts move on to the new month as well.
    std::vector<int> carried_columns;
    for (const WageItem& item : items) {
        if (carries_over(item))
            carried_columns.push_back(table.column_number(item.code));
    }
    for (const StaffMember& employee : staff) {
        const int row = append_wage_row(table, month, employee);
        if (const auto amounts = earlier.find(employee.empname); amounts != earlier.end()) {
            // Turns a table column into an array index: column `first_item_column` + 2 gives index
            // 2, the third item.
            for (const int column : carried_columns)
                table.set_item(row, column, amounts->second.at(column - first_item_column));
        }
    }

    // Runs after the carrying over, because the formulas work on the carried amounts. One pass
    // serves all rows and so collects the failures of the whole table.
    FormulaPass pass(table, items);
    for (int row = 1; row <= table.row_count(); ++row)
        pass.recalculate(row);
    return pass.failures();
}

int list_missing_staff(const DataStore& table, const WageMonth& month) {
    const Names present = names_in(table);
    Transaction transaction;
    // The old list is deleted and the new one inserted under a single commit, so an emptied or
    // half-filled list is not committed.
    sqlca.execute_statement("DELETE FROM missing_staff");
    int missing = 0;
    for (const StaffMember& employee : staff_of(month)) {
        if (!present.contains(employee.empname))
            missing += sqlca.execute_statement(
                "INSERT INTO missing_staff (empbh, bmmc, empname) VALUES (?, ?, ?)",
                {employee.empbh, employee.bmmc, employee.empname});
    }
    transaction.commit();
    return missing;
}

Definition dw_crm_empquery_gzlb() {
    return make_table({
        .name = "dw_crm_empquery_gzlb",
        .query = "FROM employee WHERE empflag = ? AND gzbh = ?",
        .arguments = {{"flag"}, {"category"}},
        .columns = {data_column("empbh"), data_column("empname"), data_column("bmmc")},
        .sort = "empbh A",
    });
}

} // namespace velquist::calvix
