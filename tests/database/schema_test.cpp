/*
 * Checks what the database itself provides: employee balances, limits on ledger entries, scratch
 * tables for each connection and the seeded pay items. Rows are written with plain SQL and read
 * back as text, with | between columns and money in hundredths. The last test runs the seeded
 * formulas through a DataStore to see that they reach the expected net pay.
 */
#include "database/scales.h"
#include "database/stored_texts.h"
#include "runtime/data/data_store.h"
#include "runtime/data/table.h"
#include "tests/support/database/test_database.h"

namespace velquist::test {
namespace {

using Schema = DatabaseTest;

// account_rec gets 9999 each time, an amount that must not enter a balance; ready_money carries
// the one that counts. A row that the database refuses comes out as SqlError.
void add_to_ledger(const char* employee, const char* type, const char* number, Decimal amount) {
    run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, account_rec, ready_money)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            {number, DateTime{{2024, 3, 7}}, type, employee, as_money(9999), as_money(amount)});
}

TEST_F(Schema, TheBalanceIsWhatWasOwedAndPostedLessWhatWasPaid) {
    run_sql("INSERT INTO employee (empbh, empname, bmmc, empflag) VALUES"
            " ('1', '张三', '一车间', '100'), ('2', '李四', '一车间', '200'),"
            " ('3', '王五', '二车间', '100')");
    add_to_ledger("张三", opening_balance_type, opening_balance_type, 100.10_dec);
    add_to_ledger("张三", posting_type, "202401", 3000.01_dec);
    add_to_ledger("张三", posting_type, "202402", 2000);
    add_to_ledger("张三", collection_type, "20240307-0001", 4000);
    add_to_ledger("王五", advance_type, "20240307-0001", 500);

    // 100.10 + 3000.01 + 2000 - 4000 gives 1100.11, read as 110011. An employee without entries
    // still has a row, and an advance alone makes the balance negative.
    EXPECT_EQ(rows_of("SELECT khmc, ready_money FROM employee_balance ORDER BY empbh"),
              (Rows{"张三|110011", "李四|0", "王五|-50000"}));
    EXPECT_THROW(add_to_ledger("张三", posting_type, "202402", 1), SqlError);
    EXPECT_THROW(add_to_ledger("张三", "借款", "20240307-0002", 1), SqlError);
}

TEST_F(Schema, EachCopyHasItsOwnScratchTables) {
    Connection other;
    connect_database(other);
    run_sql("INSERT INTO wage_sheet_work (bh, gzbh, empbh, empname) VALUES ('1', '2', '3', '4')");
    run_sql("INSERT INTO missing_staff (empname) VALUES ('张三')");
    run_sql("INSERT INTO balance_work (khmc) VALUES ('张三')");

    // Both connections can count in a table of this name, but the row is visible only to the one
    // that inserted it.
    for (const std::string table : {"wage_sheet_work", "missing_staff", "balance_work"}) {
        EXPECT_EQ(sqlca.select_count("SELECT COUNT(*) FROM " + table), 1);
        EXPECT_EQ(other.select_count("SELECT COUNT(*) FROM " + table), 0);
    }
}

/// "name|type|not null" for each column of the table, in order, as the database describes it.
Rows columns_of(const std::string& table) {
    // The cast to regclass resolves the name as a query would, temporary tables included. Numbers
    // below 1 are system columns, and a dropped column keeps its entry in pg_attribute.
    if (on_postgresql())
        return rows_of("SELECT attname, format_type(atttypid, atttypmod), attnotnull"
                       " FROM pg_attribute WHERE attrelid = CAST(CAST(? AS TEXT) AS regclass)"
                       " AND attnum > 0 AND NOT attisdropped ORDER BY attnum",
                       {table});
    return rows_of("SELECT name, type, \"notnull\" FROM pragma_table_info(?) ORDER BY cid",
                   {table});
}

TEST_F(Schema, AMonthIsWorkedOnInTheColumnsInWhichItIsStored) {
    const Rows stored = columns_of("wage_sheet");
    // Without this count, two empty descriptions would pass as equal.
    EXPECT_EQ(stored.size(), 26U);
    EXPECT_EQ(columns_of("wage_sheet_work"), stored);
}

TEST_F(Schema, EachCategoryHasTwentyItemsThatEndInThePostedNetPay) {
    Rows codes;
    for (int item = 1; item <= 20; ++item)
        codes.push_back("gz" + std::to_string(item));
    for (const auto* category : {ordinary_category, new_type_category}) {
        EXPECT_EQ(
            rows_of("SELECT gzitemcode FROM wage_item WHERE gzbh = ? ORDER BY idbh", {category}),
            codes);
        EXPECT_EQ(rows_of("SELECT gzitemname FROM wage_item JOIN wage_category USING (gzbh)"
                          " WHERE gzbh = ? AND gzitemcode = posting_code",
                          {category}),
                  Rows{"实发工资"});
        EXPECT_EQ(rows_of("SELECT gzprintflag, gzitemexp FROM wage_item"
                          " WHERE gzbh = ? AND gzitemname IN ('计件工资', '计时工资')",
                          {category}),
                  Rows(2, "100|"));
    }
}

// 5500 is the sum of items 1 to 10, 100 + 200 + ... + 1000. The net pay is 5500 - 10.5 - 6600 =
// -1110.5 in the ordinary category and 5500 - 10500 = -5000 in the new one.
TEST_F(Schema, TheSeededFormulasReachTheNetPayInOnePass) {
    // Item n holds 100 × n. The spare items count too.
    const std::pair<const char*, Decimal> net_pay[] = {
        {ordinary_category, 5500 - (8 + 2 + 0.5_dec) - (1500 + 1600 + 1700 + 1800)},
        {new_type_category, 5500 - (1200 + 1300 + 1400 + 1500 + 1600 + 1700 + 1800)},
    };
    Table table;
    std::vector<Value> amounts;
    for (int item = 1; item <= 20; ++item) {
        table.columns.push_back(money_column("gz" + std::to_string(item), ""));
        amounts.emplace_back(100 * item);
    }
    for (const auto& [category, expected] : net_pay) {
        // Each category needs a new sheet, since the formulas overwrite the loaded amounts.
        DataStore sheet(make_table(table));
        const int row = sheet.load_row(amounts);
        auto items = sqlca.open_cursor("SELECT gzitemcode, gzitemexp FROM wage_item"
                                       " WHERE gzbh = ? AND gzitemexp <> '' ORDER BY idbh",
                                       {category});
        // Each result is written back before the next formula is evaluated. A formula thus sees
        // the results of earlier items, while later ones still hold their loaded amounts, so the
        // order by idbh matters.
        for (std::string code, formula; items.fetch(code, formula);)
            sheet.set_item(row, code, sheet.evaluate(formula, row));
        EXPECT_EQ(sheet.get_item_decimal(row, "gz20"), expected) << category;
    }
}

} // namespace
} // namespace velquist::test
