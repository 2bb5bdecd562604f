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
    EXPECT_THAT(shown({"gz2", "gz5", "gz6", "gz8", "gz9"}),
                ElementsAre("1|33.33|99.99|80|0", "1|0|0|80|0", "1|0|0|30|0"));

    type_at("张伟", "gz8", "\n");
    EXPECT_EQ(shown({"gz2"}).front(), "34.33") << "Enter recalculates without an edit";
    EXPECT_EQ(grid().get_column_name(), "gz11") << "and passes over the hidden items";
}

TEST_F(Entry, AFailingFormulaKeepsTheAmountAndIsReportedOnce) {
    start("03");
    type_at("张伟", "gz6", "55\n");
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
        type_at("张伟", "gz1", std::to_string(++basic) + "\n\n");
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr(reason))) << formula;
        EXPECT_EQ(shown({"gz6", "gz11"}).front(), "55|" + std::to_string(55 + basic)) << formula;
    }
}

TEST_F(Entry, ARunOverAllRowsReportsAFormulaInOneMessage) {
    set_formula("gz6", "100 / gz2");
    const auto failure = HasSubstr("gz6 奖金（张伟等 3 人）：除数为零");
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
    wages.choose("ddlb_2", "一车间");
    wages.click("cb_4");
    EXPECT_THAT(shown({"empname"}), ElementsAre("张伟", "李娜"));
}

TEST_F(Entry, TheStaffCheckOffersJustThoseWithoutARow) {
    start("03");
    hire("005", "陈晓燕", "二车间");
    hire("006", "欧阳建国", "一车间");
    hire("007", "刘志强", "机修班");
    run_sql("INSERT INTO missing_staff (empname) VALUES ('上次剩下的')");
    wages.choose("ddlb_3", "张伟");
    const auto picker = windows::w_crm_clientml_money_sh;

    in_modal(picker, [](const WindowDriver& list) { list.click("cb_2"); });
    wages.click("cb_7");
    EXPECT_EQ(grid().row_count(), 3);

    in_modal(picker, [](const WindowDriver& list) {
        EXPECT_EQ(list.control<DataWindow>("dw_1").row_count(), 3);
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

TEST_F(Entry, AStaffCheckThatFailsLeavesTheTableAsItWas) {
    start("03");
    type_at("李娜", "gz2", "80\t");
    hire("005", "陈晓燕", "二车间");
    const Rows typed = shown({"empname", "gz2", "gz20"});
    const Rows before = stored_state();
    const auto expect_untouched = [&] {
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("数据库")));
        EXPECT_FALSE(windows::w_crm_clientml_money_sh.is_open());
        EXPECT_EQ(shown({"empname", "gz2", "gz20"}), typed);
    };
    in_modal(windows::w_crm_clientml_money_sh,
             [](const WindowDriver& list) { list.click("cb_1"); });
    {
        // After the list has been filled, the picker cannot read it.
        const FailingStatement fault("FROM missing_staff ORDER BY");
        wages.click("cb_7");
        EXPECT_TRUE(fault.has_failed());
    }
    expect_untouched();

    EXPECT_GT(sweep_faults([this] { wages.click("cb_7"); }, expect_untouched), 2);
    EXPECT_THAT(shown({"empname", "gz2", "gz20"}),
                ElementsAre(typed[0], typed[1], typed[2], "陈晓燕|0|0"));
    EXPECT_THAT(rows_of("SELECT COUNT(*) FROM missing_staff"), ElementsAre("0"));
    EXPECT_EQ(stored_state(), before);
}

} // namespace
} // namespace velquist::test
