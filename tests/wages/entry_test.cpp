/*
 * Types wages into the grid, presses the buttons for imports and the staff check, and compares the
 * cells, messages and database rows that result. A test sets up its formulas, staff or work
 * records, starts the table for 03, and reads it back with shown(), which gives one text per row
 * in view, with the columns joined by bars.
 */
#include "runtime/ui/window_registry.h"
#include "tests/support/database/faults.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

using Entry = WageTest;

TEST_F(Entry, FormulasRunOnceInItemOrderOnAmountsInFen) {
    set_formula("gz2", "gz5 + 1");
    set_formula("gz5", "gz1 / 3");
    set_formula("gz6", "gz5 * 3");
    set_formula("gz8", "if(bmmc='一车间',80,30)");
    set_formula("gz9", "1000");
    start("03");
    type_at("张伟", "gz1", "100\t");
    // One pass in item order: gz2 still finds gz5 at 0 and gets 1, then gz5 is 100 / 3, rounded to
    // 33.33, and gz6 multiplies the rounded amount to 99.99, not 100. The next pass finds gz5 at
    // 33.33, hence the 34.33 below.
    EXPECT_THAT(shown({"gz2", "gz5", "gz6", "gz8", "gz9"}),
                ElementsAre("1|33.33|99.99|80|0", "1|0|0|80|0", "1|0|0|30|0"));

    type_at("张伟", "gz8", "\n");
    EXPECT_EQ(shown({"gz2"}).front(), "34.33") << "Enter recalculates without an edit";
    EXPECT_EQ(grid().get_column_name(), "gz11") << "and passes over the hidden items";
}

TEST_F(Entry, AFailingFormulaKeepsTheAmountAndIsReportedOnce) {
    start("03");
    type_at("张伟", "gz6", "55\n");
    // The first formula cannot be read at all, so its message names no person; the next two fail
    // while calculating and name whose row it was.
    const std::pair<std::string, std::string> cases[] = {
        {"gz1 +", "gz6 奖金：公式末尾缺少数值或名称"},
        {"100 / gz2", "gz6 奖金（张伟）：除数为零"},
        {"10 ^ 20", "gz6 奖金（张伟）："},
        {"gz1 > 0", "不是金额"},
        {"case(gz2 when 1 then 2)", "没有算出金额"},
    };
    int basic = 0;
    for (const auto& [formula, reason] : cases) {
        set_formula("gz6", formula);
        // The second Enter calculates again without an edit, yet one message is expected for both
        // runs. gz6 keeps its 55 while gz11 follows the new amount: 55|56 in the first round.
        type_at("张伟", "gz1", std::to_string(++basic) + "\n\n");
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr(reason))) << formula;
        EXPECT_EQ(shown({"gz6", "gz11"}).front(), "55|" + std::to_string(55 + basic)) << formula;
    }
}

TEST_F(Entry, ARunOverAllRowsReportsAFormulaInOneMessage) {
    set_formula("gz6", "100 / gz2");
    const auto failure = HasSubstr("gz6 奖金（张伟等 3 人）：除数为零");
    // gz2 is 0 in all three rows, which share one message with the first person's name and the
    // count.
    EXPECT_THAT(start("03"), ElementsAre(failure));
    wages.click("cb_6");
    EXPECT_THAT(take_messages(), ElementsAre(failure, "加载计时工资成功！"));
}

TEST_F(Entry, TheImportFillsOnlyZerosAndReachesFilteredRows) {
    for (const char* name : {"张伟", "李娜", "王'𠮷~"})
        add_work("piece_doc", name, "2024-03-31 12:00:00", 500);
    start("03");
    type_at("李娜", "gz3", "42\n");
    wages.choose("ddlb_3", "张伟");
    click_for("cb_5", "加载计件工资成功！");
    // The typed 42 is kept and the two zeros are filled, one of them in a row the filter had
    // hidden. All three rows are in view again.
    EXPECT_THAT(shown({"gz3", "gz20"}), ElementsAre("500|500", "42|42", "500|500"));

    run_sql("UPDATE wage_item SET gzitemname = '工时' WHERE gzitemname = '计时工资'");
    click_for("cb_6", "计算公式中没有名为 '计时工资' 的工资项目，请检查计算公式！");
}

TEST_F(Entry, EachFilterReplacesTheLastAndOutlivesAReload) {
    start("03");
    save();
    load("03");
    wages.choose("ddlb_3", "王'𠮷~");
    EXPECT_THAT(shown({"empname"}), ElementsAre("王'𠮷~"));
    // Added to the filter by name, this one would leave nobody, as that person is not in 一车间.
    wages.choose("ddlb_2", "一车间");
    wages.click("cb_4");
    EXPECT_THAT(shown({"empname"}), ElementsAre("张伟", "李娜"));
}

TEST_F(Entry, TheStaffCheckOffersJustThoseWithoutARow) {
    start("03");
    hire("005", "陈晓燕", "二车间");
    hire("006", "欧阳建国", "一车间");
    hire("007", "刘志强", "机修班");
    // An entry left in the list must not reach the picker, which is to show the three new people
    // alone.
    run_sql("INSERT INTO missing_staff (empname) VALUES ('上次剩下的')");
    wages.choose("ddlb_3", "张伟");
    const auto picker = windows::w_crm_clientml_money_sh;

    in_modal(picker, [](const WindowDriver& list) { list.click("cb_2"); });
    wages.click("cb_7");
    EXPECT_EQ(grid().row_count(), 3);

    in_modal(picker, [](const WindowDriver& list) {
        EXPECT_EQ(list.control<DataWindow>("dw_1").row_count(), 3);
        // The rows start out ticked: Down goes to the second, 欧阳建国, and Space takes the tick away,
        // so 005 and 007 are added.
        list.press(Qt::Key_Down);
        list.press(Qt::Key_Space);
        list.screenshot();
        list.click("cb_1");
    });
    wages.click("cb_7");
    const Rows rows = shown({"bh", "gzbh", "empbh", "empname", "bmmc", "gz1", "gz20"});
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[3], "202403|普通工资|005|陈晓燕|二车间|0|0");
    EXPECT_EQ(rows[4], "202403|普通工资|007|刘志强|机修班|0|0");
    EXPECT_EQ(grid().get_row(), 5);
    EXPECT_THAT(rows_of("SELECT COUNT(*) FROM missing_staff"), ElementsAre("0"));
}

TEST_F(Entry, AStaffCheckThatFailsAtAnyStepKeepsTheTableOrAddsWhomThePickerTook) {
    start("03");
    save();
    // Hired after the save, so each reload of the stored table lacks this one person again.
    hire("005", "陈晓燕", "二车间");
    const auto columns = std::vector<std::string>{"empname", "gz2", "gz20"};
    const Rows typed{"张伟|0|0", "李娜|80|80", "王'𠮷~|0|0"};
    const Rows added{typed[0], typed[1], typed[2], "陈晓燕|0|0"};
    const auto all_there = "工资表_普通工资：工资表中人员信息完全正确！";

    for (const char* button : {"cb_1", "cb_2"}) {
        SCOPED_TRACE(button);
        const bool takes = button == std::string("cb_1");
        bool picked = false;
        bool taken_before_retry = false;
        const auto clerk = modal_wait_seam.replace([&](Window&) {
            settle();
            const WindowDriver picker = drive(windows::w_crm_clientml_money_sh);
            EXPECT_EQ(picker.control<DataWindow>("dw_1").row_count(), 1) << "listed once";
            picked = true;
            picker.click(button);
        });
        const int steps = sweep_every_fault({
            .arrange =
                [&] {
                    load("03");
                    // Left unsaved, so a failed step that lost the typing would show.
                    type_at("李娜", "gz2", "80\t");
                    picked = false;
                },
            .act = [this] { wages.click("cb_7"); },
            .after_failure =
                [&](const Fault& fault) {
                    EXPECT_FALSE(windows::w_crm_clientml_money_sh.is_open());
                    // Once the picker has handed its choice over, only its emptying of the list
                    // can fail, and nothing needs saying.
                    taken_before_retry = picked && takes;
                    // A fault after the picker has run leaves the outcome its button asked for; an
                    // earlier one gives an error message and the table as typed.
                    if (picked) {
                        EXPECT_TRUE(fault.after_a_commit());
                        EXPECT_EQ(take_messages(), Texts{});
                        EXPECT_EQ(shown(columns), takes ? added : typed);
                        return;
                    }
                    EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("数据库操作失败")));
                    EXPECT_EQ(shown(columns), typed);
                },
            .retry = [this] { wages.click("cb_7"); },
            .after_retry =
                [&](const Fault&, const Rows& undisturbed) {
                    // Where the person was added before the retry, the check finds nobody missing
                    // and says so. Otherwise the picker opens again and no message comes.
                    EXPECT_EQ(take_messages(), taken_before_retry ? Texts{all_there} : Texts{});
                    EXPECT_EQ(shown(columns), takes ? added : typed);
                    EXPECT_THAT(rows_of("SELECT COUNT(*) FROM missing_staff"), ElementsAre("0"));
                    EXPECT_EQ(stored_state(), undisturbed);
                },
            .tidy =
                [&] {
                    // The changes are dropped, so the next round begins from the stored table.
                    answer(Answer::No);
                    wages.close();
                    EXPECT_EQ(take_messages(), Texts{"工资表尚未保存，是否保存?"});
                },
        });
        // Guards against a sweep that passes because it hardly reached any step.
        EXPECT_GT(steps, 6);
    }
}

} // namespace
} // namespace velquist::test
