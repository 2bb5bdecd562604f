/*
 * Checks how values travel between the program and the database: texts, nulls, decimals, moments,
 * row counts and generated keys. Most tests write to a table named sample, made anew by the
 * fixture, and read back through sqlca by select_into or a cursor. What cannot be carried, such as
 * a text with a zero byte or too large an amount, has to throw instead of being stored changed.
 */
#include "tests/support/database/test_database.h"

namespace velquist::test {
namespace {

// Amounts are kept as whole hundredths in a BIGINT column: 0.10 is stored as 10 and divided by 100
// again when read.
constexpr Scale in_fen{2};

class Statement : public DatabaseTest {
protected:
    Statement() { run_sql("CREATE TABLE sample (name TEXT, amount BIGINT, moment TIMESTAMP)"); }
};

TEST_F(Statement, TextsComeBackAsTheyWent) {
    // The lengths 255 and 256 lie on either side of a one-byte length, and this text exceeds
    // 65,535 bytes. Its last character lies outside the basic plane, so it takes a surrogate pair
    // in UTF-16.
    std::string long_text;
    while (long_text.size() < 70'000)
        long_text += "工资𠮷";
    const std::string texts[] = {"",
                                 "𠮷田'~\"\\?{fn x}",
                                 "X'41'",
                                 " 007 ",
                                 "a\r\nb\n",
                                 std::string(255, 'a'),
                                 std::string(256, 'a'),
                                 long_text};
    for (const auto& text : texts) {
        run_sql("INSERT INTO sample (name) VALUES (?)", {text});
        Nullable<std::string> stored;
        // The text goes out a second time as the search value, so a change made in one direction
        // alone would find no row.
        ASSERT_TRUE(sqlca.select_into("SELECT name FROM sample WHERE name = ?", {text}, stored));
        EXPECT_TRUE(stored == text) << text.substr(0, 30);
    }
    EXPECT_THROW(run_sql("INSERT INTO sample (name) VALUES (?)", {std::string("cut\0off", 7)}),
                 SqlError);
}

TEST_F(Statement, NoRowANullAndAFailureAreToldApart) {
    const auto* const select = "SELECT name, amount, moment FROM sample";
    // The values set beforehand show that a select without a row leaves its targets alone, while a
    // stored null overwrites them.
    Nullable<std::string> name = "untouched";
    Nullable<Decimal> amount = 1;
    Nullable<DateTime> moment = DateTime{};

    EXPECT_FALSE(sqlca.select_into(select, {}, name));
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(sqlca.sqlcode(), Connection::sql_no_row);

    EXPECT_THROW(sqlca.open_cursor("SELECT nonsense FROM sample"), SqlError);
    EXPECT_EQ(sqlca.sqlcode(), Connection::sql_failed);
    EXPECT_NE(sqlca.sqlerrtext().find("nonsense"), std::string::npos);

    run_sql("INSERT INTO sample VALUES (?, ?, ?)",
            {null, in_fen(Nullable<Decimal>()), Nullable<DateTime>()});
    EXPECT_TRUE(sqlca.select_into(select, {}, name, in_fen(amount), moment));
    EXPECT_TRUE(name.is_null() && amount.is_null() && moment.is_null());
    EXPECT_EQ(sqlca.sqlcode(), Connection::sql_ok);

    std::string not_nullable;
    // A plain string has no way to hold null. That is an error of the program, not of the
    // database, hence the other type.
    EXPECT_THROW(sqlca.open_cursor(select).fetch(not_nullable), RuntimeError);
}

TEST_F(Statement, DecimalsAreStoredRoundedAndSumExactly) {
    const auto* const insert = "INSERT INTO sample (name, amount) VALUES (?, ?)";
    Transaction transaction;
    for (int i = 0; i < 1000; ++i)
        sqlca.execute_statement(insert, {"dimes", in_fen(0.10_dec)});
    // 1.065 / 3 is 0.355, which is rounded to 0.36; the -0.005 below becomes -0.01. A half is
    // rounded away from zero.
    sqlca.execute_statement(insert, {"third", in_fen(1.065_dec / 3)});
    sqlca.execute_statement(insert, {"negative", in_fen(-0.005_dec)});
    // As hundredths this is 9223372036854775807, the largest 64-bit integer, so one hundredth more
    // must be refused. The commit still succeeds after that refusal.
    sqlca.execute_statement(insert, {"largest", in_fen(92233720368547758.07_dec)});
    EXPECT_THROW(sqlca.execute_statement(insert, {"", in_fen(92233720368547758.08_dec)}),
                 ArithmeticError);
    transaction.commit();

    const std::pair<const char*, Decimal> sums[] = {{"dimes", 100},
                                                    {"third", 0.36_dec},
                                                    {"negative", -0.01_dec},
                                                    {"largest", 92233720368547758.07_dec}};
    for (const auto& [name, expected] : sums) {
        Decimal sum;
        ASSERT_TRUE(sqlca.select_into("SELECT SUM(amount) FROM sample WHERE name = ?", {name},
                                      in_fen(sum)));
        EXPECT_EQ(sum, expected) << name;
    }
}

TEST_F(Statement, ARangeOfDaysIncludesItsStartAndExcludesItsEnd) {
    const DateTime first{{2024, 2, 1}};
    const DateTime last{{2024, 2, 29}, {23, 59, 59}};
    for (const auto& moment :
         {DateTime{{2024, 1, 31}, last.time}, first, last, DateTime{{2024, 3, 1}}})
        run_sql("INSERT INTO sample (moment) VALUES (?)", {moment});

    // The end is the day after the last one wanted: 29 February 23:59:59 is found, and 1 March at
    // midnight is not. Two of the four moments remain.
    auto rows = sqlca.open_cursor(
        "SELECT moment FROM sample WHERE moment >= ? AND moment < ? ORDER BY moment",
        {first.date, Date(2024, 3, 1)});
    ASSERT_EQ(rows.row_count(), 2);
    DateTime moment;
    rows.fetch(moment);
    EXPECT_EQ(moment, first);
    // Without targets fetch just moves to the next row; value then reads a column by its number,
    // counted from 1.
    rows.fetch();
    EXPECT_EQ(rows.value(1, ValueType::DateTime, {}), Value(last));
    EXPECT_FALSE(rows.fetch());
}

TEST_F(Statement, WritesReportTheirRowsAndKeys) {
    const auto* const insert = "INSERT INTO department (bmmc) VALUES (?)";
    const auto* const remove = "DELETE FROM department WHERE id >= ?";
    Transaction transaction;
    const auto first = sqlca.insert_with_key(insert, {"一车间"}, "id");
    const auto second = sqlca.insert_with_key(insert, {"二车间"}, "id");
    EXPECT_EQ(rows_of("SELECT bmmc FROM department WHERE id = ?", {second}), Rows{"二车间"});

    // Both new keys are at or above the first, so two rows go; the same statement then finds none
    // and reports 0.
    EXPECT_EQ(sqlca.execute_statement(remove, {first}), 2);
    EXPECT_EQ(sqlca.execute_statement(remove, {first}), 0);
    // A key is not given out again, even after its row has been deleted.
    EXPECT_GT(sqlca.insert_with_key(insert, {"三车间"}, "id"), second);
    // The statement has a placeholder but gets no value. It comes last because a failed statement
    // spoils the transaction, which ends here without a commit.
    EXPECT_THROW(sqlca.execute_statement(remove), SqlError);
}

} // namespace
} // namespace velquist::test
