/*
 * Gives all kinds of document their common ground: checking a number, finding an employee, and
 * stamping and writing rows. A document exists only as rows that bear its number, so both the
 * check for a taken number and the check after writing come down to counting rows.
 */
#include "calvix/documents/document.h"

namespace velquist::calvix {
namespace {

int stored_row_count(const std::string& table, const std::string& number) {
    return sqlca.select_count("SELECT COUNT(*) FROM " + table + " WHERE bh = ?", {number});
}

} // namespace

bool is_number_taken(const std::string& number) {
    for (const char* table : {"piece_doc", "hourly_doc", "payout_doc", "payout_entry"}) {
        if (stored_row_count(table, number) > 0)
            return true;
    }
    return false;
}

StaffMember find_employee(const std::string& name) {
    StaffMember employee{.empname = name};
    // The name is already set in `employee`, so a stranger keeps the name that was typed.
    sqlca.open_cursor("SELECT bmmc, empbh FROM employee WHERE empname = ?", {name})
        .fetch(employee.bmmc, employee.empbh);
    return employee;
}

void stamp_row(DataStore& rows, int row, const DocumentHead& head) {
    rows.set_item(row, "bh", head.number);
    rows.set_item(row, "rq", head.date);
}

void write_rows(DataStore& rows, const DocumentHead& head) {
    // Counting comes after the update, when the operator's own additions and deletions are stored
    // too. With 5 rows read, 1 deleted and 2 added, 6 must be found.
    rows.update();
    // `update` passes over unchanged rows, and so would not notice that they are gone.
    if (stored_row_count(rows.definition().update.table, head.number) != rows.row_count())
        throw ChangedSinceRead("这张单据已在别处被修改或删除，请关闭后重新打开。");
}

} // namespace velquist::calvix
