/*
 * Holds a write transaction open on a second connection while the clerk saves, then commits it and
 * saves again with the rows still in the table.
 */
#include "runtime/sql/transaction.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

using ::testing::Contains;
using Locked = WageTest;

/// Another running copy is in the middle of a save of its own when the clerk saves March.
TEST_F(Locked, ADatabaseInUseElsewhereIsNamedAndTheSaveCanBeRepeated) {
    start("03");
    type_at("张伟", "gz1", "3000");
    const Rows before = stored_state();
    {
        Connection other;
        connect_database(other);
        Transaction others_save(other);
        // Sets a column to itself, which takes the write lock without changing data, so
        // stored_state can be compared afterwards.
        other.execute_statement("UPDATE employee SET bmmc = bmmc WHERE empname = ?", {"李娜"});
        wages.click("cb_3");
        const auto boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes.front().text, "保存失败!");
        EXPECT_THAT(boxes.front().detail, HasSubstr("数据库正被其他程序使用，请稍后再试。"));
        EXPECT_EQ(stored_state(), before);
        EXPECT_TRUE(wages.is_open());
        EXPECT_THAT(shown({"empname", "gz1"}), Contains("张伟|3000"));
        // Must come before the repeated save, which needs the lock that this releases.
        others_save.commit();
    }
    save();
    EXPECT_THAT(rows_of("SELECT empname, gz1 FROM wage_sheet WHERE empname = ?", {"张伟"}),
                ElementsAre("张伟|300000"));
}

} // namespace
} // namespace velquist::test
