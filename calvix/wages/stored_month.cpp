/*
 * Moves a month's wages between `wage_sheet` and the working copy behind a table, and turns a
 * saved month into ledger postings. Loading copies the stored rows to `wage_sheet_work` and
 * retrieves the table from there; storing goes the other way and replaces the month as a whole.
 * The highest key ties the two together: loading notes it, the conflict check compares it, and
 * storing returns the new one for the next save. The conflict check must come before storing,
 * which does not repeat it.
 */
#include "calvix/wages/stored_month.h"

#include "calvix/wages/wage_tables.h"
#include "database/scales.h"
#include "database/stored_texts.h"
#include "runtime/sql/transaction.h"

namespace velquist::calvix {
namespace {

Revision revision_of(const WageMonth& month) {
    // MAX over no rows still yields one row, holding null, which becomes `never_stored`.
    Nullable<Revision> highest_key;
    sqlca
        .open_cursor("SELECT MAX(id) FROM wage_sheet WHERE bh = ? AND gzbh = ?",
                     {month.period, month.category})
        .fetch(highest_key);
    return highest_key.value_or(never_stored);
}

/// Gives the number of rows. Their order, which is that of their keys, is kept.
int copy_month(const WageMonth& month, const std::string& from, const std::string& to) {
    // `id` is left out, so the target table gives each copied row a key of its own. On a save this
    // is what changes the month's revision.
    const std::string columns = "bh, gzbh, empbh, empname, bmmc, " + item_column_list();
    return sqlca.execute_statement("INSERT INTO " + to + " (" + columns + ") SELECT " + columns +
                                       " FROM " + from + " WHERE bh = ? AND gzbh = ? ORDER BY id",
                                   {month.period, month.category});
}

Names select_names(std::string_view query, const Parameters& parameters = {}) {
    Names names;
    auto rows = sqlca.open_cursor(query, parameters);
    for (std::string name; rows.fetch(name);)
        names.insert(name);
    return names;
}

int posting_column(const DataStore& table, const WageMonth& month) {
    std::string code;
    if (!sqlca.select_into("SELECT posting_code FROM wage_category WHERE gzbh = ?",
                           {month.category}, code))
        throw RuntimeError("工资类别“" + month.category + "”没有设置入账的工资项目");
    return table.column_number(code);
}

// Replaces the month's postings instead of adding to them: a month of 30 rows saved twice still
// has 30. The delete is confined to `posting_type`, so documents of other types stay.
void post(const DataStore& table, const WageMonth& month, const Signature& signature) {
    const int net_pay = posting_column(table, month);
    sqlca.execute_statement("DELETE FROM payout_doc WHERE types = ? AND bh = ? AND gzbh = ?",
                            {posting_type, month.period, month.category});
    for (int row = 1; row <= table.row_count(); ++row) {
        sqlca.execute_statement(
            "INSERT INTO payout_doc (types, rq, khmc, ready_money, empname, ywy, bh, gzbh) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {posting_type, signature.moment, table.get_item_string(row, "empname"),
             as_money(table.get_item_decimal(row, net_pay)), table.get_item_string(row, "bmmc"),
             signature.operator_name, month.period, month.category});
    }
}

} // namespace

WorkingCopy load_month(DataStore& table, const WageMonth& month) {
    Transaction transaction;
    // The revision is read before the rows are copied. If another save came in between, new rows
    // would carry an old revision and the next save would be refused; the reverse order could pair
    // old rows with the new revision and let them overwrite that save.
    const WorkingCopy copy{.revision = revision_of(month), .link = sqlca.link_number()};
    // Without this, loading a category twice would leave both sets of rows in the working table.
    discard_working_rows(month.category);
    copy_month(month, "wage_sheet", "wage_sheet_work");
    transaction.commit();
    // The category alone is enough to select by, since the working table was just cleared of the
    // category's other rows.
    table.retrieve(month.category);
    return copy;
}

void discard_working_rows(std::string_view category) {
    Transaction transaction;
    sqlca.execute_statement("DELETE FROM wage_sheet_work WHERE gzbh = ?", {category});
    transaction.commit();
}

Names names_in(const DataStore& table) {
    Names names;
    for (int row = 1; row <= table.row_count(); ++row)
        names.insert(table.get_item_string(row, "empname").value_or(""));
    return names;
}

Names paid_in_other_category(const WageMonth& month) {
    return select_names("SELECT empname FROM wage_sheet WHERE bh = ? AND gzbh <> ?",
                        {month.period, month.category});
}

std::optional<Conflict> find_conflict(const DataStore& table, const WageMonth& month,
                                      Revision loaded) {
    // Catches a first save made elsewhere too: loaded as 0 and now 57 differs just as 57 and 90
    // do.
    if (revision_of(month) != loaded)
        return Conflict{.reason = month.period_in_words() +
                                  "的工资表在您打开之后已被别处改动，为避免覆盖，本次没有保存。\n"
                                  "请记下您的修改，然后按“加载”重新加载。",
                        .changed_elsewhere = true};
    // Asks for no flag, so somebody who has ceased to be active since the load does not block the
    // save; only a name that is gone does.
    const Names staff = select_names("SELECT empname FROM employee");
    const Names already_paid = paid_in_other_category(month);
    for (int row = 1; row <= table.row_count(); ++row) {
        const std::string name = *table.get_item_string(row, "empname");
        if (already_paid.contains(name))
            return Conflict{.reason = "职工“" + name +
                                      "”本月的工资已保存在另一个工资类别中，本次没有保存。\n"
                                      "请记下您的修改，关闭窗口后重新加载。"};
        // The ledger knows people by name: a posting under a lost name is owed to nobody.
        if (!staff.contains(name))
            return Conflict{.reason = "职工“" + name +
                                      "”已被改名或删除，本次没有保存。\n"
                                      "请在职工档案中恢复该姓名后再保存。"};
    }
    return std::nullopt;
}

WorkingCopy store_month(DataStore& table, const WageMonth& month, const Signature& signature,
                        const WorkingCopy& copy) {
    // `copy_month` selects by period, so a row left with another `bh` would not reach
    // `wage_sheet`.
    for (int row = 1; row <= table.row_count(); ++row)
        table.set_item(row, "bh", month.period);

    Transaction transaction;
    // Another link number means that the scratch rows went with the old connection. Counted as
    // unstored, the rows are inserted by `update` instead of being changed where they no longer
    // exist.
    if (sqlca.link_number() != copy.link)
        table.count_as_unstored();
    table.update();
    // The old rows go before the copy, or the month would stand there twice.
    sqlca.execute_statement("DELETE FROM wage_sheet WHERE bh = ? AND gzbh = ?",
                            {month.period, month.category});
    // If the table has 40 rows and only 38 are copied, the throw comes before the commit, so the
    // delete above is not committed either.
    if (copy_month(month, "wage_sheet_work", "wage_sheet") != table.row_count())
        throw RuntimeError("工资表与数据库中的工作记录不一致，请重新加载");
    post(table, month, signature);
    // Read before the commit, while the highest key is still that of the rows just written. Read
    // later, it could belong to somebody else's save, which the next conflict check would then
    // miss.
    const WorkingCopy stored{.revision = revision_of(month), .link = sqlca.link_number()};
    transaction.commit();
    return stored;
}

} // namespace velquist::calvix
