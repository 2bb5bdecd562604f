/*
 * Checks what the wage window does with unsaved edits once a save was refused because the stored
 * month had changed underneath it. The fixture brings about that conflict through a second
 * database connection. The tests then leave the table by reloading it with cb_4 or by choosing
 * another month, and answer the question that follows with No or Yes.
 */
#include "runtime/sql/transaction.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

constexpr char drop_question[] = "2024年03月的工资表已被别处改动，本窗口的修改无法再保存。\n"
                                 "是否放弃本窗口的修改，加载已保存的工资表?";

/// March has been stored. The clerk has raised 张伟's post wage to 250 and tried to save, but
/// another running copy had saved March with 300 in the meantime.
class Refused : public WageTest {
protected:
    Refused() {
        // The order makes the conflict: the window must have loaded March before the other copy
        // replaces it, and must try to save afterwards. Taking the refusal here leaves each test
        // with its own messages alone.
        start("03");
        save();
        load("03");
        type_at("张伟", "gz2", "250\n");
        save_elsewhere();
        wages.click("cb_3");
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("已被别处改动")));
    }

    /// What the other copy's save leaves: the month's rows anew, under new keys.
    static void save_elsewhere() {
        Connection other;
        connect_database(other);
        Transaction transaction(other);
        other.execute_statement("DELETE FROM wage_sheet WHERE bh = '202403'");
        // Amounts are stored in hundredths, so 30000 shows as 300 in the grid.
        for (const auto& [number, name, department, post_wage] :
             {std::tuple{"001", "张伟", "一车间", "30000"},
              {"002", "李娜", "一车间", "0"},
              {"003", "王'𠮷~", "二车间", "0"}}) {
            std::string columns = "bh, gzbh, empbh, empname, bmmc";
            std::string values = "'202403', ?, ?, ?, ?";
            for (int item = 1; item <= 20; ++item) {
                columns += ", gz" + std::to_string(item);
                // The post wage, the gross pay and the net pay; nothing is deducted.
                values +=
                    item == 2 || item == 11 || item == 20 ? ", " + std::string(post_wage) : ", 0";
            }
            // The names are bound as parameters because one of them contains a quote.
            other.execute_statement("INSERT INTO wage_sheet (" + columns + ") VALUES (" + values +
                                        ")",
                                    {ordinary, number, name, department});
        }
        transaction.commit();
    }

    void expect_edits_kept() {
        EXPECT_TRUE(wages.is_open());
        // The year, month and category read as one string. After a declined change of month this
        // also proves that the list has gone back from 04 to 03.
        EXPECT_EQ(wages.text("em_1") + wages.text("ddlb_1") + wages.text("ddlb_4"),
                  "202403普通工资");
        EXPECT_EQ(shown({"empname", "gz2"}).front(), "张伟|250");
        EXPECT_TRUE(grid().has_changes());
    }
};

TEST_F(Refused, NoKeepsTheEditsWhetherReloadingOrChoosingAnotherMonth) {
    // Taken after the other copy's save, so its rows must survive both refusals to reload.
    const Rows before = stored_state();
    answer(Answer::No);
    wages.click("cb_4");
    EXPECT_THAT(take_messages(), ElementsAre(drop_question));
    expect_edits_kept();

    answer(Answer::No);
    wages.choose("ddlb_1", "04");
    EXPECT_THAT(take_messages(), ElementsAre(drop_question));
    expect_edits_kept();
    EXPECT_EQ(stored_state(), before);
}

TEST_F(Refused, YesLoadsTheStoredMonthWhichCanThenBeSaved) {
    answer(Answer::Yes);
    wages.click("cb_4");
    EXPECT_THAT(take_messages(), ElementsAre(drop_question));
    EXPECT_EQ(shown({"empname", "gz2"}).front(), "张伟|300");
    EXPECT_FALSE(grid().has_changes());

    type_at("张伟", "gz2", "260\n");
    // The usual demand to save first is back in place of the drop question: loading has ended the
    // conflict, and the save below goes through.
    click_for("cb_4", "工资表_普通工资：工资表尚未保存，请保存后再切换工资类别！");
    save();
    EXPECT_THAT(rows_of("SELECT gz2, gz20 FROM wage_sheet WHERE empname = '张伟'"),
                ElementsAre("26000|26000"));
}

TEST_F(Refused, YesLoadsTheMonthChosenInstead) {
    // Answers are used in the order given: Yes drops the edits, No declines to start April.
    answer(Answer::Yes);
    answer(Answer::No);
    wages.choose("ddlb_1", "04");
    EXPECT_THAT(take_messages(), ElementsAre(drop_question, "2024年04月工资不存在，是否开始录入?"));
    EXPECT_EQ(grid().row_count(), 0);
    EXPECT_EQ(wages.text("ddlb_1"), "04");
}

} // namespace
} // namespace velquist::test
