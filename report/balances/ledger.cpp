/*
 * Holds the table definitions and the SQL behind the balance windows. The definitions say what a
 * list reads and shows, while the functions count balances, delete a collection document, and fill
 * and store the opening balances. They work through the shared connection sqlca, and apart from
 * count_balances(), which opens its own transaction, the writing functions leave that to their
 * caller.
 */
#include "report/balances/ledger.h"

#include "contracts/lists.h"
#include "database/scales.h"
#include "database/stored_texts.h"
#include "runtime/data/table.h"
#include "runtime/sql/transaction.h"

namespace velquist::report {

Definition balance_list() {
    return make_table({
        .name = "dw_balance_work",
        .query = "FROM balance_work",
        .columns = {text_column("khmc", "职工姓名", 110), text_column("empbh", "职工编号", 80),
                    text_column("bmmc", "部门名称", 110),
                    money_column("ready_money", "累计结存", 116).total()},
        .sort = "khmc",
        .read_only = true,
    });
}

void count_balances(DataStore& list) {
    try {
        // The count reads the balances in one statement, so it needs no lock to be true.
        Transaction scope(sqlca, Writes::ScratchOnly);
        // Clears whatever the work table may still hold, so that the insert starts from nothing
        // and no employee is listed twice.
        sqlca.execute_statement("DELETE FROM balance_work");
        sqlca.execute_statement("INSERT INTO balance_work (empbh, khmc, bmmc, ready_money)"
                                " SELECT empbh, khmc, bmmc, ready_money FROM employee_balance");
        // Must stand between the insert and the second delete: the list reads balance_work, which
        // has rows only in that stretch.
        list.retrieve();
        sqlca.execute_statement("DELETE FROM balance_work");
        scope.commit();
    } catch (const SqlError&) {
        // Neither the last count nor half of this one may pass for the balances.
        list.reset();
        // Passed on after the list is emptied, so the caller still learns of the failure.
        throw;
    }
}

Definition collection_documents() {
    return make_table({
        .name = "dw_payout_entry_list",
        .query = "FROM payout_entry WHERE rq >= ? AND rq < ? ORDER BY rq, bh",
        .arguments = {{"start", datetime_type}, {"end", datetime_type}},
        .columns = {text_column("bh", "单据编号", 124),
                    datetime_column("rq", "日期", 96).format("yyyy-mm-dd"),
                    integer_column("staff_count", "人数", 56),
                    money_column("ready_money", "实领金额", 116).total(),
                    text_column("ywy", "经办人", 96)},
        .read_only = true,
    });
}

void delete_collection(const std::string& number) {
    // The type is tested as well as the number because payout_doc also holds other kinds of row.
    // The two payout_entry tables are matched by number alone.
    sqlca.execute_statement("DELETE FROM payout_doc WHERE bh = ? AND types IN (?, ?)",
                            {number, collection_type, advance_type});
    sqlca.execute_statement("DELETE FROM payout_entry WHERE bh = ?", {number});
    sqlca.execute_statement("DELETE FROM payout_entry_line WHERE bh = ?", {number});
}

// The join is an inner one, so a ledger row without a balance_change row of the same id is not
// listed. Rows of the same moment keep the order of their id.
Definition employee_ledger() {
    return make_table({
        .name = "dw_payout_doc_employee",
        .query = "FROM payout_doc JOIN balance_change ON balance_change.id = payout_doc.id"
                 " WHERE payout_doc.khmc = ? ORDER BY payout_doc.rq, payout_doc.id",
        .arguments = {{"employee"}},
        .columns = {datetime_column("rq", "日期", 150).from("payout_doc.rq"),
                    text_column("bh", "单据编号", 124).from("payout_doc.bh"),
                    text_column("types", "类型", 84).from("payout_doc.types"),
                    text_column("empname", "部门名称", 110),
                    money_column("amount", "结存增减", 116).total(),
                    text_column("ywy", "经办人", 96)},
        .read_only = true,
    });
}

// The order of .columns is relied on by position, so the order on the screen is set apart from it
// in .screen_order. The columns rq, bh and types are missing there: append_opening_balance() fills
// them and they are saved with the row.
Definition opening_balances() {
    return make_table({
        .name = "dw_payout_doc_opening",
        .query = "FROM payout_doc WHERE types = ? ORDER BY id",
        .arguments = {{"type"}},
        .update = {"payout_doc"},
        .columns = {text_column("empname", "部门名称", 120).read_only(),
                    money_column("ready_money", "累计结存金额", 130).initial(0).total(),
                    text_column("khmc", "职工姓名", 120)
                        .drop_down(definitions::dw_crm_empquery, "empname"),
                    text_column("ywy", "经办人", 110).read_only(), data_column("rq", datetime_type),
                    data_column("bh"), data_column("types"), row_number_column()},
        .screen_order = {"row_number", "khmc", "empname", "ready_money", "ywy"},
    });
}

// Both bh and types receive opening_balance_type, so all opening balances share one number, and
// the type is what opening_balances() selects by. The balance itself comes from the column's
// initial value of 0.
int append_opening_balance(DataStore& rows, const std::string& operator_name, DateTime moment) {
    const int row = rows.insert_row();
    rows.set_item(row, "rq", moment);
    rows.set_item(row, "bh", opening_balance_type);
    rows.set_item(row, "types", opening_balance_type);
    rows.set_item(row, "ywy", operator_name);
    return row;
}

void propose_opening_balances(DataStore& rows, const std::string& operator_name, DateTime moment) {
    DataStore staff(definitions::dw_crm_empquery);
    staff.retrieve(flag_yes);
    for (int employee = 1; employee <= staff.row_count(); ++employee) {
        const int row = append_opening_balance(rows, operator_name, moment);
        // The names cross over here: in the staff list empname is the employee, but in the ledger
        // it is the department, and khmc is the employee.
        rows.set_item(row, "empname", staff.get_item(employee, "bmmc"));
        rows.set_item(row, "khmc", staff.get_item(employee, "empname"));
    }
}

// Works out how many stored rows were read: the deleted ones plus those still present as Unchanged
// or Modified. With 5 read, 1 deleted and 1 appended, that is 1 + 4 = 5, and the appended row does
// not count. The table must still hold that number, or nothing is written. A filter left on would
// hide rows from this count, hence the need for unfiltered rows.
void store_opening_balances(DataStore& rows) {
    int read = rows.deleted_count();
    for (int row = 1; row <= rows.row_count(); ++row) {
        const RowStatus status = rows.get_item_status(row);
        read += status == RowStatus::Unchanged || status == RowStatus::Modified ? 1 : 0;
    }
    if (sqlca.select_count("SELECT COUNT(*) FROM payout_doc WHERE types = ?",
                           {opening_balance_type}) != read)
        throw ChangedSinceRead("累计结存已在别处被修改，请关闭本窗口后重新打开。");
    rows.update();
}

// A null name is answered without a query, and a name that finds no row gives null as well.
Nullable<std::string> department_of(const Nullable<std::string>& employee) {
    Nullable<std::string> department;
    if (employee.is_null() ||
        !sqlca.select_into("SELECT bmmc FROM employee WHERE empname = ?", {*employee}, department))
        return null;
    return department;
}

} // namespace velquist::report
