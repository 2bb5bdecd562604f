/*
 * Drives the opening balance window and compares what it shows and asks with the rows that reach
 * payout_doc. The cases type amounts into the grid, queue the answers to the coming questions,
 * press save and read the amounts back in fen. Later cases disturb that path with another writer,
 * a lost commit answer or a failing database step; the typed work must then stay in the window
 * unless the user gives it up.
 */
#include "tests/reports/reports_test.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

const std::string save_question = "是否确认保存单据?";
const std::string no_employee = "部门名称、职工姓名不能空缺!";

class OpeningBalances : public ReportsTest {
protected:
    void open_balances() { open(windows::w_report_debt_temp); }

    // The answer is queued before the click, because the question comes up while the click is
    // being handled. This fits a successful save alone: no second message, and the window closes.
    void save() {
        answer(Answer::Yes);
        balances.click("cb_3");
        EXPECT_EQ(take_messages(), Texts{save_question});
        EXPECT_FALSE(balances.is_open());
    }

    static Rows stored() {
        return rows_of("SELECT bh, types, khmc, empname, ready_money, ywy FROM payout_doc"
                       " ORDER BY id");
    }

    // Made before the window is opened and kept across reopening, so one pair of drivers serves a
    // whole test.
    const WindowDriver balances = drive(windows::w_report_debt_temp);
    const GridDriver grid{balances};
};

TEST_F(OpeningBalances, AreProposedForTheActiveStaffAndStoredAsTyped) {
    open_balances();
    // 周退休 is not proposed because the fixture has set his empflag to 200.
    EXPECT_EQ(grid.rows(),
              (Texts{"1|陈新|二车间|0.00|系统管理员", "2|李娜|一车间|0.00|系统管理员",
                     "3|王'芳~|二车间|0.00|系统管理员", "4|张伟|一车间|0.00|系统管理员"}));
    answer(Answer::No);
    balances.close();
    EXPECT_EQ(take_messages(), Texts{closing_question});
    EXPECT_EQ(stored(), Rows{});

    open_balances();
    // The half fen is rounded up: 1234.565 becomes 1234.57 and is stored as 123457.
    grid.fill(4, "ready_money", "1234.565\n");
    grid.fill(2, "ready_money", "-20\n");
    balances.screenshot();
    // Narrows the grid to one employee, so row 1 is now 王'芳~ and the total covers that row alone.
    // The save must still store the three rows that are filtered out.
    balances.choose("ddlb_3", awkward_name);
    grid.fill(1, "ready_money", "0.01\n");
    EXPECT_EQ(grid.total("ready_money"), "0.01");
    save();
    EXPECT_EQ(stored(), (Rows{"累计结存|累计结存|陈新|二车间|0|系统管理员",
                              "累计结存|累计结存|李娜|一车间|-2000|系统管理员",
                              "累计结存|累计结存|王'芳~|二车间|1|系统管理员",
                              "累计结存|累计结存|张伟|一车间|123457|系统管理员"}));
    EXPECT_EQ(rows_of("SELECT DISTINCT rq FROM payout_doc"), Rows{"2024-03-07 09:30:00"});
    EXPECT_EQ(rows_of("SELECT ready_money FROM employee_balance WHERE khmc = '张伟'"),
              Rows{"123457"});
}

TEST_F(OpeningBalances, StoredOnesAreEditedAndEachRowNamesTheDepartmentOfItsOwnEmployee) {
    book("2024-01-01 08:00:00", "累计结存", "累计结存", "张伟", 10'000);
    book("2024-01-01 08:00:00", "累计结存", "累计结存", "周退休", 2'000);
    run_sql("UPDATE payout_doc SET empname = '旧部门', ywy = '前任'");
    open_balances();
    EXPECT_EQ(grid.rows(), (Texts{"1|张伟|旧部门|100.00|前任", "2|周退休|旧部门|20.00|前任"}));

    // Changed after the rows were read: the added row 3 takes 会计, while the edited row 1 keeps 前任.
    gstr_login.username = "会计";
    balances.click("cb_1");
    EXPECT_EQ(balances.focus(), "dw_1");
    // Row 3 has no employee yet and is edited before and after row 1. Its department must stay
    // empty rather than pick up 一车间 from row 1, and the untouched row 2 keeps 旧部门.
    grid.fill(3, "ready_money", "5\n");
    grid.fill(1, "ready_money", "101\n");
    grid.fill(3, "ready_money", "6\n");
    EXPECT_EQ(grid.rows(),
              (Texts{"1|张伟|一车间|101.00|前任", "2|周退休|旧部门|20.00|前任", "3|||6.00|会计"}));
    answer(Answer::Yes);
    balances.click("cb_3");
    EXPECT_EQ(take_messages(), (Texts{save_question, no_employee}));

    grid.choose(3, "khmc", "陈新");
    EXPECT_EQ(grid.text(3, "empname"), "二车间");
    // 周退休 has been removed from the staff since his balance was typed.
    run_sql("DELETE FROM employee WHERE empname = '周退休'");
    // Editing the amount looks the department up again. The employee is no longer found, so the
    // old department is cleared and the save is refused until the row is removed.
    grid.fill(2, "ready_money", "21\n");
    EXPECT_EQ(grid.text(2, "empname"), "");
    answer(Answer::Yes);
    balances.click("cb_3");
    EXPECT_EQ(take_messages(), (Texts{save_question, no_employee}));
    grid.click(2);
    balances.click("cb_2");
    grid.fill(1, "ready_money", "");
    answer(Answer::Yes);
    balances.click("cb_3");
    EXPECT_EQ(take_messages(), (Texts{save_question, "请填写工资累计结存金额!"}));

    grid.fill(1, "ready_money", "102\n");
    save();
    EXPECT_EQ(stored(), (Rows{"累计结存|累计结存|张伟|一车间|10200|前任",
                              "累计结存|累计结存|陈新|二车间|600|会计"}));
}

TEST_F(OpeningBalances, ChangedByAnotherCopySinceTheyWereReadAreRefusedAsSuch) {
    open_balances();
    grid.fill(1, "ready_money", "10\n");
    // Written after the window has read the table, so the save finds other rows than it started
    // from. The snapshot that follows includes this row and must survive the refused save.
    book("2024-01-01 08:00:00", "累计结存", "累计结存", "张伟", 10'000);
    const Rows elsewhere = stored();
    answer(Answer::Yes);
    balances.click("cb_3");
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].text, "保存失败!");
    EXPECT_EQ(boxes[1].buttons, Buttons::Ok);
    EXPECT_EQ(boxes[1].detail, "累计结存已在别处被修改，请关闭本窗口后重新打开。");
    EXPECT_EQ(stored(), elsewhere);
    EXPECT_TRUE(grid->has_changes());
    answer(Answer::No);
    balances.close();
    take_messages();
}

TEST_F(OpeningBalances, WhoseSaveMayHaveBeenStoredAreNeverStoredTwiceAndCanBeReadAgain) {
    open_balances();
    grid.fill(1, "ready_money", "10\n");
    {
        // The server commits, and the answer is lost on its way back.
        const auto lost = commit_answer_seam.replace(
            [] { throw SqlError("server closed the connection", SqlFailure::ConnectionLost); });
        answer(Answer::Yes);
        balances.click("cb_3");
    }
    EXPECT_EQ(take_messages(), (Texts{save_question, "不能确定累计结存是否已经保存!\n请关闭本窗口"
                                                     "后重新打开，即可看到已经保存的累计结存。"}));
    const Rows stored_once = stored();
    EXPECT_EQ(stored_once.size(), 4U);

    // What the save finds changed is the one before, and is not blamed on anybody else.
    grid.fill(2, "ready_money", "20\n");
    const Texts typed = grid.rows();
    // Two answers are queued: Yes to the save question, then the choice between reading the stored
    // rows and keeping the typed ones. Neither choice may write to the table.
    const auto save_again = [&](Answer reread) {
        answer(Answer::Yes);
        answer(reread);
        balances.click("cb_3");
        const auto boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 2U);
        EXPECT_EQ(boxes[1].title, "错误信息");
        EXPECT_EQ(boxes[1].text, "保存失败!\n数据库中的累计结存已有改动。\n"
                                 "这多半是本窗口上一次的保存：当时不能确定是否已经保存，看来已经"
                                 "存入。\n是否放弃本窗口的修改，重新读出已保存的累计结存?\n"
                                 "选“否”则本窗口的修改都会保留。");
        EXPECT_EQ(boxes[1].buttons, Buttons::YesNo);
        EXPECT_EQ(boxes[1].default_button, 2) << "No";
        EXPECT_EQ(stored(), stored_once);
        EXPECT_TRUE(balances.is_open());
    };
    save_again(Answer::No);
    EXPECT_EQ(grid.rows(), typed);
    EXPECT_TRUE(grid->has_changes());

    // Reading again gives up the 20.00 typed for 李娜 and makes the stored rows the new starting
    // point. The next save therefore goes through and leaves four rows, not eight.
    save_again(Answer::Yes);
    EXPECT_EQ(grid.rows(),
              (Texts{"1|陈新|二车间|10.00|系统管理员", "2|李娜|一车间|0.00|系统管理员",
                     "3|王'芳~|二车间|0.00|系统管理员", "4|张伟|一车间|0.00|系统管理员"}));
    EXPECT_FALSE(grid->has_changes());
    grid.fill(2, "ready_money", "20\n");
    save();
    EXPECT_EQ(rows_of("SELECT khmc, ready_money FROM payout_doc ORDER BY id"),
              (Rows{"陈新|1000", "李娜|2000", "王'芳~|0", "张伟|0"}));
}

TEST_F(OpeningBalances, AFailedSaveKeepsTheWorkAndTheWindowAndNoRowsCannotBeSaved) {
    Texts typed;
    const int steps = sweep_every_fault({
        .arrange =
            [&] {
                open_balances();
                grid.fill(1, "ready_money", "10\n");
                typed = grid.rows();
            },
        .act =
            [&] {
                answer(Answer::Yes);
                balances.click("cb_3");
            },
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_FALSE(fault.after_a_commit());
                EXPECT_EQ(take_messages(), (Texts{save_question, "保存失败!"}));
                EXPECT_EQ(grid.rows(), typed);
                EXPECT_TRUE(balances.is_open());
                EXPECT_TRUE(grid->has_changes());
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(take_messages(), Texts{save_question});
                EXPECT_FALSE(balances.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .tidy =
            [&] {
                // A failed save leaves the window open with changes and a successful one closes
                // it, so both states must be cleared up.
                if (balances.is_open()) {
                    answer(Answer::No);
                    balances.close();
                }
                take_messages();
            },
    });
    EXPECT_EQ(steps, 7);
    // Just one row has an amount, 10.00, so rows stored twice would add up to 2000.
    EXPECT_EQ(rows_of("SELECT SUM(ready_money) FROM payout_doc"), Rows{"1000"});

    open_balances();
    // Goes from the last row up, so that the numbers of the rows still to be removed do not shift.
    for (int row = grid->row_count(); row >= 1; --row) {
        grid.click(row);
        balances.click("cb_2");
    }
    // The first Yes answers the closing question, the second the save question it leads to. The
    // empty grid is then refused, and the window stays open in spite of the close.
    answer(Answer::Yes);
    answer(Answer::Yes);
    balances.close();
    EXPECT_EQ(take_messages(), (Texts{closing_question, save_question, "工资表无记录!"}));
    EXPECT_TRUE(balances.is_open());
}

} // namespace
} // namespace velquist::test
