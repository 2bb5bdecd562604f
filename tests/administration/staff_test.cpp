/*
 * Drives w_personnel_records, where the staff list is edited and saved, and w_personnel_query,
 * which only shows it. Departments are not edited separately here: they follow from the staff
 * saved, and the list offered in the grid is read again after the commit. Hence a save has three
 * outcomes: refused or failed with nothing stored, stored in full, or stored with the department
 * list unread. The tests provoke them through the save button and through closing, and compare
 * messages, grid and tables.
 */
#include "contracts/lists.h"
#include "runtime/core/text.h"
#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"
#include "tests/support/gui/grid_driver.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string unsaved = "您所修改的信息尚未保存数据，是否保存?";
const std::string departments_unread =
    "职工档案已保存，但部门列表未能刷新，重新打开本窗口后即显示新的部门列表。";

// Four people in three departments, two of which have a single member, so one move or deletion
// empties a department. 3001 starts with the flag 200, the others with 100.
class Staff : public AppTest {
protected:
    Staff() {
        run_sql("INSERT INTO employee (empbh, empname, bmmc, gzbh, empflag) VALUES"
                " ('1001', '张建国', '一车间', '普通工资', '100'),"
                " ('1002', '李秀英', '一车间', '普通工资', '100'),"
                " ('2001', '欧阳志强', '二车间', '新类型', '100'),"
                " ('3001', '陈桂兰', '仓库', '普通工资', '200')");
        // Derived from the staff, so that both tables agree before the first save.
        run_sql("INSERT INTO department (bmmc) SELECT DISTINCT bmmc FROM employee");
        open(windows::w_personnel_records);
    }

    static Rows stored_staff() {
        return rows_of("SELECT empbh, empname, bmmc, gzbh, empflag FROM employee ORDER BY empbh");
    }

    /// Opens the window afresh, dropping what it shows.
    void reopen() {
        if (window.is_open()) {
            // Has to be read before closing, since it decides whether the question comes and needs
            // an answer.
            const bool asks = grid->has_changes();
            if (asks)
                answer(Answer::No);
            window.close();
            EXPECT_EQ(take_messages(), asks ? Texts{unsaved} : Texts{});
        }
        open(windows::w_personnel_records);
    }

    /// The rows and the departments offered, in a window opened afresh.
    Texts reopened_list() {
        // Starts from a new window, so the result shows what is stored and not what was typed. The
        // departments are added as one last line.
        reopen();
        Texts shown = grid.rows();
        shown.push_back(join(grid.choices(1, "bmmc"), "/"));
        return shown;
    }

    const WindowDriver window = drive(windows::w_personnel_records);
    const GridDriver grid{window};
};

TEST_F(Staff, AnEditedListIsStoredWhollyOrNotAtAllAndTheDepartmentsFollow) {
    window.screenshot();
    const auto edit = [&] {
        reopen();
        // The first two rows exchange their numbers, so a save that updated row by row would meet
        // a number the other row still holds.
        grid.fill(1, "empbh", "1002");
        grid.fill(2, "empbh", "1001");
        // The click turns the flag of row 2 from 100 to 200.
        grid.click(2, "empflag");
        grid.choose(3, "gzbh", "普通工资");
        // Row 3 was the only one in its department and row 4, deleted next, the only one in 仓库;
        // both departments must vanish with the save.
        grid.choose(3, "bmmc", "一车间");
        grid.click(4);
        window.click("cb_2");
        window.click("cb_1");
        // The blanks around the name must not be stored. Wage type and flag are not typed, and the
        // row is expected with 普通工资 and 100.
        window.type("4001\n 𠮷田'~ \n包装车间\n");
    };
    edit();
    const Texts typed = grid.rows();
    const Rows before = stored_state();
    std::vector<Texts> told;
    int faults_after_the_commit = 0;

    const int steps = sweep_every_fault({
        .arrange = edit,
        .act =
            [&] {
                window.click("cb_3");
                told.push_back(take_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                ASSERT_TRUE(window.is_open());
                // A fault before the commit leaves the edits pending; after it the staff are
                // stored and only the reading of the departments failed, so nothing is left to
                // save.
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(told.back(), Texts{"保存失败!"});
                    EXPECT_EQ(grid.rows(), typed);
                    EXPECT_TRUE(grid->has_changes());
                    return;
                }
                EXPECT_EQ(told.back(), Texts{departments_unread});
                EXPECT_FALSE(grid->has_changes());
                ++faults_after_the_commit;
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), Texts{"保存成功!"});
                EXPECT_EQ(grid.choices(1, "bmmc"), department_names());
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .shown_later = [&] { return reopened_list(); },
    });

    EXPECT_GT(steps, 0);
    EXPECT_EQ(told.front(), Texts{"保存成功!"});
    EXPECT_GT(faults_after_the_commit, 0);
    EXPECT_EQ(tables_changed_since(before), (Texts{"department", "employee"}));
    EXPECT_EQ(stored_staff(),
              (Rows{"1001|李秀英|一车间|普通工资|200", "1002|张建国|一车间|普通工资|100",
                    "2001|欧阳志强|一车间|普通工资|100", "4001|𠮷田'~|包装车间|普通工资|100"}));
    EXPECT_EQ(department_names(), (Texts{"包装车间", "一车间"}));
    // The person whose flag became 200 is missing here and in the query by department below.
    EXPECT_EQ(active_staff_names(), (Texts{"欧阳志强", "张建国", "𠮷田'~"}));
    EXPECT_EQ(names_from(definitions::dw_crm_empquery_bmmc, {"一车间", flag_yes}),
              (Texts{"欧阳志强", "张建国"}));
    window.click("cb_4");
    EXPECT_FALSE(window.is_open());
}

TEST_F(Staff, ARenameSavedOnClosingIsToldForWhatItIs) {
    const auto rename = [&] {
        reopen();
        grid.fill(2, "empname", "李秀兰\n");
    };
    rename();
    const Texts typed = grid.rows();
    std::vector<Texts> told;
    int faults_after_the_commit = 0;

    const int steps = sweep_every_fault({
        .arrange = rename,
        .act =
            [&] {
                // The answer is given beforehand, because the question comes up while close() is
                // running.
                answer(Answer::Yes);
                window.close();
                told.push_back(take_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                // If nothing was committed the window must stay open, or the rename would be lost.
                // After the commit it may close, though the departments could not be read.
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(told.back(), (Texts{unsaved, "保存失败!"}));
                    ASSERT_TRUE(window.is_open());
                    EXPECT_EQ(grid.rows(), typed);
                    return;
                }
                EXPECT_EQ(told.back(), (Texts{unsaved, departments_unread}));
                EXPECT_FALSE(window.is_open());
                ++faults_after_the_commit;
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), (Texts{unsaved, "保存成功!"}));
                EXPECT_FALSE(window.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .shown_later = [&] { return reopened_list(); },
    });

    EXPECT_GT(steps, 0);
    EXPECT_EQ(told.front(), (Texts{unsaved, "保存成功!"}));
    EXPECT_GT(faults_after_the_commit, 0);
    EXPECT_EQ(stored_staff().at(1), "1002|李秀兰|一车间|普通工资|100");
}

TEST_F(Staff, AGapOrADuplicateIsRefusedWithTheCursorOnIt) {
    const auto before = stored_state();
    window.click("cb_1");
    // Each text goes to the cell where the previous refusal put the cursor. 4001 replaces the
    // duplicate 1001, the complaint moves on to the name, and a trailing blank does not make a
    // name different.
    const std::pair<const char*, const char*> steps[] = {
        {"", "第5行职工编号不能空缺!"},     {"1001", "第5行职工编号“1001”重复!"},
        {"4001", "第5行职工姓名不能空缺!"}, {"张建国 ", "第5行职工姓名“张建国”重复!"},
        {"王芳", "第5行部门名称不能空缺!"},
    };
    for (const auto& [keys, complaint] : steps) {
        window.type(keys);
        window.click("cb_3");
        EXPECT_EQ(take_messages(), Texts{complaint});
    }

    // Saving on closing makes the same checks: the department is still missing, so Yes keeps the
    // window open and only No leaves it, dropping the row.
    answer(Answer::Yes);
    window.close();
    EXPECT_TRUE(window.is_open());
    answer(Answer::No);
    window.close();
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(take_messages(), (Texts{unsaved, "第5行部门名称不能空缺!", unsaved}));
    EXPECT_EQ(stored_state(), before);
}

TEST_F(Staff, SomeoneWithWagesOrDocumentsKeepsHisNameButCanLeave) {
    // Each of the four is named in a different table, so the refusal is tested once for each of
    // them.
    run_sql(
        "INSERT INTO wage_sheet (bh, gzbh, empbh, empname) VALUES ('202401', '', '', '张建国')");
    run_sql("INSERT INTO piece_doc (bh, rq, empname) VALUES ('1', '2024-01-01', '李秀英')");
    run_sql("INSERT INTO hourly_doc (bh, rq, empname) VALUES ('2', '2024-01-01', '欧阳志强')");
    run_sql("INSERT INTO payout_doc (bh, rq, types, khmc, ready_money)"
            " VALUES ('3', '2024-01-01', '预支工资', '陈桂兰', 1)");
    auto expected = stored_staff();

    for (int row = 1; row <= 4; ++row) {
        // Built before the name is overwritten, because the message gives the old one.
        const auto refusal = HasSubstr("“" + *grid->get_item_string(row, "empname") + "”已有");
        grid.fill(row, "empname", "别名\n");
        window.click("cb_2");
        // One refusal for the rename and one for the deletion.
        EXPECT_THAT(take_messages(), ElementsAre(refusal, refusal));
    }
    grid.click(1, "empflag");
    answer(Answer::Yes);
    window.close();

    EXPECT_EQ(take_messages(), (Texts{unsaved, "保存成功!"}));
    expected[0] = "1001|张建国|一车间|普通工资|200";
    EXPECT_EQ(stored_staff(), expected);
}

TEST_F(Staff, ADocumentSavedMeanwhileStopsTheSaveOfARenameOrADeletion) {
    // Both changes are accepted, as no document names either person yet.
    grid.fill(1, "empname", "张建军\n");
    grid.click(2);
    window.click("cb_2");
    const auto before = stored_staff();

    for (const auto* name : {"李秀英", "张建国"}) {
        // One document at a time: first for the person deleted, then for the one renamed, under
        // the old name. Neither change may be stored, even though only one of them is hindered.
        run_sql("DELETE FROM piece_doc");
        run_sql("INSERT INTO piece_doc (bh, rq, empname) VALUES ('1', '2024-01-01', ?)", {name});
        window.click("cb_3");
        EXPECT_THAT(take_boxes(), ElementsAre(Field(&MessageBox::detail, HasSubstr(name))));
        EXPECT_EQ(stored_staff(), before);
    }
}

TEST_F(Staff, TheQueryShowsEveryoneAndTakesNoInput) {
    const auto query = open(windows::w_personnel_query);
    query.screenshot();
    query.type("9\t9\t9\t\t ");

    auto& list = query.control<DataWindow>("dw_1");
    // All four are listed, including 3001, whose flag is 200.
    EXPECT_EQ(list.row_count(), 4);
    EXPECT_TRUE(list.accept_text());
    EXPECT_FALSE(list.has_changes());
}

} // namespace
} // namespace velquist::test
