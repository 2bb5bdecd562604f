/*
 * Holds the rules of a wage collection document: how its rows are read, filled, judged to be
 * advances and stored. A new document takes its rows from the active staff's balances, and a
 * changed row has its department and amount due read again. `store_collection` then settles the
 * type of each row, writes the rows, and derives the summary entries from what now stands in
 * `payout_doc`.
 */
#include "calvix/documents/collection.h"

#include "contracts/lists.h"
#include "contracts/session.h"
#include "database/scales.h"
#include "runtime/data/table.h"

namespace velquist::calvix {
namespace {

Definition staff_balances() {
    return make_table({
        .query = "FROM employee_balance WHERE empflag = ?",
        .arguments = {{"flag"}},
        .columns = {data_column("khmc"), data_column("bmmc"),
                    data_column("ready_money", money_type)},
        .sort = "khmc",
    });
}

// Sums the employee's balance changes but leaves out those under this document's number, so that
// opening a stored document again does not count its own payment against him. With changes of 3000
// under other numbers and -1000 under this one, the result is 3000, not 2000. An employee without
// changes gets 0 through COALESCE.
Decimal amount_due(const std::string& employee, const std::string& document) {
    Decimal due;
    sqlca
        .open_cursor("SELECT CAST(COALESCE(SUM(amount), 0) AS BIGINT) FROM balance_change"
                     " WHERE khmc = ? AND bh <> ?",
                     {employee, document})
        .fetch(as_money(due));
    return due;
}

// Deletes and inserts again, so that storing a document twice leaves one set of entries. The
// totals are selected from `payout_doc`, so its rows must be written first. If the document has no
// rows left, GROUP BY yields no group, and no entry remains under the number.
void rewrite_entries(const DocumentHead& head) {
    sqlca.execute_statement("DELETE FROM payout_entry WHERE bh = ?", {head.number});
    sqlca.execute_statement("DELETE FROM payout_entry_line WHERE bh = ?", {head.number});
    sqlca.execute_statement(
        "INSERT INTO payout_entry (bh, rq, je, ready_money, ywy, cashier, staff_count)"
        " SELECT bh, MIN(rq), SUM(ready_money), SUM(ready_money), ?, ?, COUNT(DISTINCT khmc)"
        " FROM payout_doc WHERE bh = ? GROUP BY bh",
        {gstr_login.username, gstr_login.username, head.number});
    // One line per department: payments of 500 and 300 in the same department become a single line
    // of 800.
    sqlca.execute_statement("INSERT INTO payout_entry_line (bh, bmmc, ready_money)"
                            " SELECT bh, empname, SUM(ready_money)"
                            " FROM payout_doc WHERE bh = ? GROUP BY bh, empname",
                            {head.number});
}

} // namespace

Definition collection_rows() {
    // The completeness check reads the second to the sixth column by position. A number that
    // bears postings or opening balances shows none of them, and cannot be saved over them.
    return make_table({
        .name = "dw_payout_doc",
        .query = "FROM payout_doc WHERE bh = ? AND types IN (?, ?) ORDER BY id",
        .arguments = {{"number"},
                      {.name = "collection", .bound = collection_type},
                      {.name = "advance", .bound = advance_type}},
        .update = {"payout_doc"},
        .columns = {row_number_column(), data_column("rq", datetime_type),
                    text_column("empname", "部门名称", 130).read_only(),
                    text_column("khmc", "职工姓名", 120)
                        .drop_down(definitions::dw_crm_empquery, "empname")
                        .allow_typing(),
                    money_column("account_rec", "应领金额", 120).initial(0).read_only(),
                    money_column("ready_money", "实领金额", 120).initial(0).total(),
                    text_column("types", "领取类型", 110)
                        .choices({collection_type, advance_type})
                        .initial(collection_type),
                    text_column("ywy", "经办人", 110).read_only(), data_column("bh")},
    });
}

int append_payment(DataStore& rows, const DocumentHead& head) {
    const int row = rows.insert_row();
    stamp_row(rows, row, head);
    rows.set_item(row, "ywy", gstr_login.username);
    return row;
}

// `ready_money` is left at its initial 0 for the operator to fill in. The balance is taken whole
// here, whereas `refresh_payment` leaves out the changes under the document's own number.
void append_active_staff(DataStore& rows, const DocumentHead& head) {
    DataStore staff(staff_balances());
    staff.retrieve(flag_yes);
    for (int employee = 1; employee <= staff.row_count(); ++employee) {
        const int row = append_payment(rows, head);
        rows.set_item(row, "khmc", staff.get_item(employee, "khmc"));
        rows.set_item(row, "empname", staff.get_item(employee, "bmmc"));
        rows.set_item(row, "account_rec", staff.get_item(employee, "ready_money"));
    }
}

void refresh_payment(DataStore& rows, int row, const DocumentHead& head) {
    const std::string name = rows.get_item(row, "khmc").to_string();
    const Decimal due = amount_due(name, head.number);
    rows.set_item(row, "empname", find_employee(name).bmmc);
    rows.set_item(row, "account_rec", due);
}

void mark_advance(DataStore& rows, int row) {
    // Paying exactly what is due is no advance: with 800 due, 800 leaves the type as it is and
    // 1000 makes it an advance.
    if (rows.get_item_decimal(row, "ready_money") > rows.get_item_decimal(row, "account_rec"))
        rows.set_item(row, "types", advance_type);
}

void store_collection(DataStore& rows, const DocumentHead& head) {
    // The order matters: the types must be set before the rows are written, and the rows written
    // before the entries are summed from them.
    for (int row = 1; row <= rows.row_count(); ++row)
        mark_advance(rows, row);
    write_rows(rows, head);
    rewrite_entries(head);
}

} // namespace velquist::calvix
