/*
 * Drives w_emp_user, where one tab edits the list of operators and the other the rights of the
 * operator chosen by name. The tests act through the grid, the boxes and the buttons, then compare
 * messages, screen and tables. Rights are handled as a string of fourteen Y or N letters, so what
 * is ticked and what is stored can be compared directly. Two sweeps let the steps of a save fail
 * in turn, telling a fault before the commit, which must store nothing, from one after it.
 */
#include "runtime/core/text.h"
#include "runtime/ui/controls.h"
#include "tests/support/database/faults.h"
#include "tests/support/gui/app_test.h"
#include "tests/support/gui/grid_driver.h"

namespace velquist::test {
namespace {

/// In the order of the rights record.
const Texts box_names = {"cbx_9", "cbx_10", "cbx_11", "cbx_12", "cbx_13", "cbx_17", "cbx_1",
                         "cbx_2", "cbx_3",  "cbx_30", "cbx_27", "cbx_24", "cbx_35", "cbx_4"};

const std::string list_saved = "接下来请设置操作员权限。";
const std::string rights_saved = "操作员权限修改成功！再次登录软件时生效!";
// Told when the list is committed but the names on the rights tab could not be read again; "保存失败!"
// would be untrue then.
const std::string names_unread = "操作员已保存，但操作权限页的操作员名单未能刷新，"
                                 "请关闭本窗口后重新打开，再设置权限。";

// Starts with three operators: 0000, the administrator, who is there already, 0001 with two rights
// and 0002 without a rights record. The members are initialised before the constructor body runs,
// so the driver exists before its window is opened; opening comes last because the window has to
// read the inserted rows.
class Operators : public AppTest {
protected:
    Operators() {
        run_sql("INSERT INTO operator_account (empid, empname, emppass)"
                " VALUES ('0001', '王会计', 'YWJj'), ('0002', '李出纳', '')");
        run_sql("INSERT INTO operator_right (empid, empname, wage_entry, wage_query)"
                " VALUES ('0001', '王会计', 'Y', 'Y')");
        open(windows::w_emp_user);
    }

    void choose_operator(std::string_view name) const {
        window.choose_tab("tab_1", 2);
        window.choose("ddlb_1", name);
    }

    // One letter per box in the order of box_names. For 0001 it gives NNYNNNNNNNYNNN, the third
    // letter being wage_entry and the eleventh wage_query.
    std::string ticks() const {
        std::string flags;
        for (const auto& name : box_names)
            flags += window.control<CheckBox>(name).checked() ? "Y" : "N";
        return flags;
    }

    // Builds '' || column || column and so on, so that a record comes back as one row such as
    // "0001|NNYNNNNNNNYNNN". No row at all means that the operator has no rights record.
    static Rows stored_rights(const std::string& name) {
        std::string flags = "''";
        for (const auto& right : all_rights)
            flags.append(" || ").append(right.column);
        return rows_of("SELECT empid, " + flags + " FROM operator_right WHERE empname = ?", {name});
    }

    // Ordered by id and not by empid, so the operator added last is at the back whatever number
    // was typed.
    static Rows accounts() {
        return rows_of("SELECT empid, empname, emppass FROM operator_account ORDER BY id");
    }

    const WindowDriver window = drive(windows::w_emp_user);
    const GridDriver grid{window};
};

TEST_F(Operators, ANewOperatorIsSavedAndThenGivenRights) {
    choose_operator("王会计");
    window.screenshot("rights");
    window.choose_tab("tab_1", 1);
    // Nothing was edited, so saving has nothing to say.
    window.click("cb_4");
    EXPECT_EQ(take_messages(), Texts{});

    window.click("cb_7");
    // The name holds a quote, a tilde and a character that takes two UTF-16 units. No line break
    // follows it, so the save must also take in the cell still being typed.
    window.type("0003\n赵𠮷'~");
    window.click("cb_4");

    EXPECT_EQ(take_messages(), Texts{list_saved});
    EXPECT_EQ(accounts().back(), "0003|赵𠮷'~|");
    EXPECT_EQ(window.focus(), "ddlb_1");
    EXPECT_EQ(window.text("ddlb_1"), "");
    EXPECT_EQ(ticks(), "NNNNNNNNNNNNNN");

    window.choose("ddlb_1", "赵𠮷'~");
    // This ticks all the boxes, and the click on cbx_35, the thirteenth, takes one away: twelve Y,
    // then N, then Y.
    window.click("cb_1");
    window.click("cbx_35");
    window.click("cb_2");

    EXPECT_EQ(take_messages(), Texts{rights_saved});
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(stored_rights("赵𠮷'~"), Rows{"0003|YYYYYYYYYYYYNY"});
}

TEST_F(Operators, EachBoxStandsForItsOwnRight) {
    window.screenshot();
    // The rights the fixture stored; afterwards it holds what the previous round saved, so each
    // round first checks that those rights are shown again.
    std::string expected = "NNYNNNNNNNYNNN";
    for (std::size_t right = 0; right < box_names.size(); ++right) {
        choose_operator("王会计");
        EXPECT_EQ(ticks(), expected);
        // Clears the old ticks, leaving the next click to set the single right of this round.
        window.click("cb_3");
        window.click(box_names[right]);
        window.click("cb_2");

        expected.assign(box_names.size(), 'N')[right] = 'Y';
        EXPECT_EQ(take_messages(), Texts{rights_saved});
        EXPECT_EQ(stored_rights("王会计"), Rows{"0001|" + expected});
        open(windows::w_emp_user);
    }
    // The last save left 0001 with the fourteenth right alone, yet the rights of the running
    // session stay as they were, in keeping with the message that changes count from the next
    // login.
    EXPECT_EQ(gstr_rights.wage_entry, "Y");
}

TEST_F(Operators, TheAdministratorCanBeNeitherChangedNorDeleted) {
    const auto before = stored_state();
    // Typing into the administrator's row must not count as a change.
    grid.fill(1, "empid", "9");
    grid.fill(1, "empname", "别人");
    grid.click(1);
    window.click("cb_8");
    EXPECT_EQ(take_messages(), Texts{"系统管理员不能被删除!"});
    EXPECT_FALSE(grid->has_changes());

    window.click("cb_7");
    // A new row with the same number and name can be deleted without complaint, so the protection
    // belongs to the stored row and not to the text in it.
    window.type("0000\n系统管理员\n");
    window.click("cb_8");
    EXPECT_EQ(grid->row_count(), 3);

    choose_operator("系统管理员");
    EXPECT_FALSE(window.control("cbx_9").enabled());
    // The boxes cannot be cleared for the administrator: all fourteen stay ticked, and the save
    // that follows stores nothing.
    window.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{"请选择操作员!"});
    EXPECT_EQ(ticks(), "YYYYYYYYYYYYYY");
    window.click("cb_2");
    EXPECT_FALSE(window.is_open());
    EXPECT_EQ(stored_state(), before);
}

TEST_F(Operators, EmptyAndDuplicateNamesAreRefused) {
    const auto before = stored_state();
    window.click("cb_7");
    // No cell is clicked between the attempts, so each name is typed where the last refusal left
    // the cursor. Blanks count as empty.
    for (const auto* name : {"", "  ", "王会计"}) {
        window.type(name);
        window.click("cb_4");
    }
    EXPECT_EQ(take_messages(), (Texts{"第4行操作员姓名不能空缺!", "第4行操作员姓名不能空缺!",
                                      "第4行操作员姓名“王会计”重复!"}));
    EXPECT_EQ(stored_state(), before);
}

TEST_F(Operators, RightsStayWithThePersonAndNotWithTheName) {
    // Swaps the two names. The empty line passes over the number of row 3, which stays 0002.
    // Password and rights must follow the row: 0001 becomes 0009 with the other name and keeps
    // both.
    grid.fill(2, "empid", "0009\n李出纳\n\n王会计");
    window.click("cb_4");
    EXPECT_EQ(accounts(), (Rows{"0000|系统管理员|", "0009|李出纳|YWJj", "0002|王会计|"}));
    EXPECT_EQ(stored_rights("李出纳"), Rows{"0009|NNYNNNNNNNYNNN"});
    EXPECT_EQ(stored_rights("王会计"), Rows{});

    window.choose_tab("tab_1", 1);
    // Deletes that operator and adds another with the same number and name in one save. The
    // newcomer must inherit neither password nor rights.
    grid.click(2);
    window.click("cb_8");
    window.click("cb_7");
    window.type("0009\n李出纳");
    window.click("cb_4");
    EXPECT_EQ(accounts().back(), "0009|李出纳|");
    EXPECT_EQ(stored_rights("李出纳"), Rows{});
    EXPECT_EQ(take_messages(), Texts(2, list_saved));
}

TEST_F(Operators, AFailedReadNeverShowsOrSavesAnothersRights) {
    const auto before = stored_state();
    choose_operator("王会计");
    const FailingStatement fault("operator_right");
    choose_operator("李出纳");

    EXPECT_EQ(take_messages().size(), 1);
    // The ticks of the operator chosen before must be gone, or the next click would save them
    // under the wrong name.
    EXPECT_EQ(ticks(), "NNNNNNNNNNNNNN");
    window.click("cb_2");
    EXPECT_EQ(stored_state(), before);
}

TEST_F(Operators, RightsAreNotStoredForAnOperatorWhoHasGoneMeanwhile) {
    choose_operator("王会计");
    // Removes the account behind the window's back, while its rights are still on screen.
    run_sql("DELETE FROM operator_account WHERE empname = '王会计'");
    window.click("cb_2");
    EXPECT_EQ(take_messages(), Texts{"保存失败!"});
}

TEST_F(Operators, EveryFaultInSavingTheListIsToldForWhatItIs) {
    const auto edit = [&] {
        if (window.is_open())
            window.close();
        open(windows::w_emp_user);
        // The line break moves the cursor to row 3, so the deletion that follows hits 0002.
        grid.fill(2, "empname", "王主管\n");
        window.click("cb_8");
        window.click("cb_7");
        window.type("0003\n赵文员\n");
    };
    edit();
    const Texts typed = grid.rows();
    const Rows before = stored_state();
    // What each run showed, the undisturbed one first.
    std::vector<Texts> told;
    int faults_after_the_commit = 0;
    // What a new window shows, the grid and the names on the rights tab, handed to the sweep as
    // shown_later.
    const auto reopen = [&] {
        window.close();
        open(windows::w_emp_user);
        return Texts{join(grid.rows(), "/"),
                     join(window.control<DropDownList>("ddlb_1").items(), "/")};
    };

    const int steps = sweep_every_fault({
        .arrange = edit,
        .act =
            [&] {
                window.click("cb_4");
                told.push_back(take_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                ASSERT_TRUE(window.is_open());
                // Before the commit everything typed must still be there to save again. After it
                // the list is stored, so nothing may be pending, and the names are emptied rather
                // than left out of date.
                if (!fault.after_a_commit()) {
                    EXPECT_EQ(told.back(), Texts{"保存失败!"});
                    EXPECT_EQ(grid.rows(), typed);
                    EXPECT_TRUE(grid->has_changes());
                    return;
                }
                EXPECT_EQ(told.back(), Texts{names_unread});
                EXPECT_FALSE(grid->has_changes());
                EXPECT_EQ(window.control<DropDownList>("ddlb_1").items(), Texts{});
                ++faults_after_the_commit;
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), Texts{list_saved});
                EXPECT_EQ(stored_state(), undisturbed);
            },
        .shown_later = reopen,
    });

    EXPECT_GT(steps, 3);
    EXPECT_EQ(told.front(), Texts{list_saved});
    // Makes sure that the branch for a fault after the commit was really taken.
    EXPECT_GT(faults_after_the_commit, 0);
    EXPECT_EQ(accounts(), (Rows{"0000|系统管理员|", "0001|王主管|YWJj", "0003|赵文员|"}));
    // The rights table changes as well, because the rename of 0001 is carried into its record.
    EXPECT_EQ(tables_changed_since(before), (Texts{"operator_account", "operator_right"}));
}

TEST_F(Operators, EveryFaultInSavingRightsIsReportedAndLeavesThemOnScreen) {
    const auto tick = [&] {
        if (window.is_open())
            window.close();
        open(windows::w_emp_user);
        // 0002 has no rights record yet, so this save has to create one.
        choose_operator("李出纳");
        window.click("cbx_4");
    };
    const auto choice = [&] { return Texts{window.text("ddlb_1"), ticks()}; };
    tick();
    const Texts ticked = choice();
    const Rows before = stored_state();
    std::vector<Texts> told;

    const int steps = sweep_every_fault({
        .arrange = tick,
        .act =
            [&] {
                window.click("cb_2");
                told.push_back(take_messages());
            },
        .after_failure =
            [&](const Fault& fault) {
                EXPECT_FALSE(fault.after_a_commit()) << "nothing follows the commit";
                EXPECT_EQ(told.back(), Texts{"保存失败!"});
                ASSERT_TRUE(window.is_open());
                // The chosen name and the ticks must survive the failure, so that a second click
                // can save them.
                EXPECT_EQ(choice(), ticked);
            },
        .after_retry =
            [&](const Fault&, const Rows& undisturbed) {
                EXPECT_EQ(told.back(), Texts{rights_saved});
                EXPECT_FALSE(window.is_open());
                EXPECT_EQ(stored_state(), undisturbed);
            },
    });

    EXPECT_GT(steps, 2);
    EXPECT_EQ(told.front(), Texts{rights_saved});
    EXPECT_EQ(stored_rights("李出纳"), Rows{"0002|NNNNNNNNNNNNNY"});
    EXPECT_EQ(stored_rights("王会计"), Rows{"0001|NNYNNNNNNNYNNN"});
    EXPECT_EQ(tables_changed_since(before), Texts{"operator_right"});
}

} // namespace
} // namespace velquist::test
