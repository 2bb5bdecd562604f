/*
 * Follows wage months through the window: starting or loading one, filling it by hand and from
 * work documents, saving, and exporting. A new month takes its amounts from the latest stored
 * month before it, but not the piece and hourly wages, which are loaded by their own buttons.
 * Saving writes wage_sheet and posts each net pay to the employee's account. Several tests set the
 * controls against the rows on show, since the rows and not the controls decide the month and
 * category.
 */
#include "runtime/ui/controls.h"
#include "tests/support/database/faults.h"
#include "tests/wages/wage_test.h"

#include <utility>

namespace velquist::test {
namespace {

using Month = WageTest;

TEST_F(Month, TwoMonthsOfBothCategoriesAreRightToTheFen) {
    // The first and last seconds of February count and the second before it does not. The two
    // February amounts add up to 500.005, which is stored as 500.01; rounding each one first would
    // give 500.00.
    add_work("piece_doc", "张伟", "2024-01-31 23:59:59", 999);
    add_work("piece_doc", "张伟", "2024-02-01 00:00:00", 400.0025_dec);
    add_work("piece_doc", "张伟", "2024-02-29 23:59:59", 100.0025_dec);
    add_work("piece_doc", "张伟", "2024-03-01 00:00:00", 620.5_dec);
    add_work("hourly_doc", "李娜", "2024-02-10 08:00:00", 187.5_dec);
    add_work("piece_doc", "赵强", "2024-02-11 08:00:00", 2100.33_dec);
    add_work("hourly_doc", "赵强", "2024-03-11 08:00:00", 96);

    start("02");
    EXPECT_EQ(wages.text("st_1"), "提示：请填写工资项目，当前职工人数 3 人");
    type_at("张伟", "gz1", "3001\n250.5\n");
    type_at("李娜", "gz1", "2800\t");
    type_at("王'𠮷~", "gz6", "99.99");
    click_for("cb_5", "加载计件工资成功！");
    click_for("cb_6", "加载计时工资成功！");
    save();

    start("02", seasonal);
    type_at("赵强", "gz12", "300\n");
    type_at("孙丽", "gz1", "1800\n");
    click_for("cb_5", "加载计件工资成功！");
    save();

    // The March wages are saved in April by another operator, and the payout document checked
    // below must carry this time and this name.
    clock = {{2024, 4, 2}, {10, 15}};
    gstr_login.username = "出纳";
    const WindowDriver staff = open(windows::w_personnel_records);
    staff.click("cb_1");
    staff.type("005\n刘新\n一车间");
    staff.click("cb_3");
    EXPECT_THAT(take_messages(), ElementsAre("保存成功!"));
    staff.click("cb_4");
    start("03");
    // gz3 and gz4 start at 0 while the other amounts are carried over. For 张伟 that leaves 3001 +
    // 250.5 - 315.11 = 2936.39.
    EXPECT_THAT(shown({"gz1", "gz3", "gz4", "gz20"}),
                ElementsAre("3001|0|0|2936.39", "2800|0|0|2506", "0|0|0|99.99", "0|0|0|0"));
    click_for("cb_5", "加载计件工资成功！");
    type_at("李娜", "gz16", "45.5");
    type_at("刘新", "gz1", "2000\n");
    save();

    start("03", seasonal);
    click_for("cb_6", "加载计时工资成功！");
    save();

    EXPECT_THAT(rows_of("SELECT bh, gzbh, empbh, empname, bmmc, gz3, gz11, gz14, gz19, gz20 "
                        "FROM wage_sheet WHERE empname = '张伟' ORDER BY bh"),
                ElementsAre("202402|普通工资|001|张伟|一车间|50001|375151|1501|31511|343640",
                            "202403|普通工资|001|张伟|一车间|62050|387200|1501|31511|355689"));
    // 赵强 has 2100.33 - 300 in February. In March the 300 is carried over against hourly wages of
    // only 96, so -204 is posted: a net pay may be negative.
    EXPECT_THAT(postings(),
                ElementsAre("202402|张伟|343640", "202402|李娜|269350", "202402|王'𠮷~|9999",
                            "202402|赵强|180033", "202402|孙丽|180000", "202403|张伟|355689",
                            "202403|李娜|246050", "202403|王'𠮷~|9999", "202403|刘新|179000",
                            "202403|赵强|-20400", "202403|孙丽|180000"));
    EXPECT_THAT(rows_of("SELECT rq, types, empname, ywy, gzbh FROM payout_doc "
                        "WHERE khmc = '孙丽' AND bh = '202403'"),
                ElementsAre("2024-04-02 10:15:00|工资入账|包装组|出纳|新类型"));
    // The balance is the sum of both postings, 343640 + 355689.
    EXPECT_THAT(rows_of("SELECT ready_money FROM employee_balance WHERE khmc = '张伟'"),
                ElementsAre("699329"));
    // Saving must leave no working rows behind.
    EXPECT_THAT(rows_of("SELECT COUNT(*) FROM wage_sheet_work"), ElementsAre("0"));
}

TEST_F(Month, OpensEmptyOnThisMonthAndHasNothingToSave) {
    open(windows::w_money_data);
    EXPECT_EQ(wages.text("em_1") + wages.text("ddlb_1") + wages.text("ddlb_4"), "202403普通工资");
    EXPECT_EQ(wages.focus(), "dw_1");
    const Texts headings = GridDriver{wages}.headings();
    // The amounts begin at the fifth heading.
    EXPECT_THAT(std::vector(headings.begin() + 4, headings.begin() + 6),
                ElementsAre("基本工资", "岗位工资"));
    EXPECT_THAT(wages.control<DropDownList>("ddlb_3").items(),
                ElementsAre("李娜", "孙丽", "王'𠮷~", "张伟", "赵强"));
    for (const char* button : {"cb_5", "cb_6", "cb_7"})
        wages.click(button);
    click_for("cb_2", "请先加载要导出的工资表。");
    click_for("cb_3", "工资表无职工记录!");
    wages.click("cb_1");
    EXPECT_FALSE(wages.is_open());
}

TEST_F(Month, IsSeededFromTheLatestMonthBeforeIt) {
    for (const auto& [month, basic] : {std::pair{"01", "100"}, {"02", "200"}, {"05", "500"}}) {
        start(month);
        type_at("张伟", "gz1", basic);
        save();
    }
    hire("005", "新来的", "一车间");
    // Puts May on show first, so that a seed taken from the visible table would give 500 and be
    // noticed.
    load("05");
    start("04");
    // March was never stored, so April takes February's 200, not January's 100 and not the later
    // 500. The new employee has no earlier row and starts at 0.
    EXPECT_THAT(shown({"bh", "gz1"}),
                ElementsAre("202404|200", "202404|0", "202404|0", "202404|0"));
    EXPECT_EQ(grid().get_row(), 4);
}

TEST_F(Month, DeclinedLeavesNoRowsToBeFiledUnderIt) {
    start("02");
    save();
    load("02");
    answer(Answer::No);
    wages.choose("ddlb_1", "03");
    EXPECT_THAT(take_messages(), ElementsAre("2024年03月工资不存在，是否开始录入?"));
    // The February rows must be gone from the table. Had they stayed while the controls say March,
    // this save could have stored them under the wrong month.
    click_for("cb_3", "工资表无职工记录!");
    EXPECT_THAT(rows_of("SELECT DISTINCT bh FROM wage_sheet"), ElementsAre("202402"));
}

TEST_F(Month, StaysThatOfItsRowsWhateverTheControlsSay) {
    add_work("piece_doc", "赵强", "2024-02-05", 70);
    // Has the same month a year earlier, to catch a load that trusts the year typed into the
    // window further down.
    add_work("piece_doc", "赵强", "2023-02-05", 1);
    start("02", seasonal);
    const std::string refusal = "工资表_新类型：工资表尚未保存，请保存后再切换工资类别！";
    type_at("赵强", "gz1", "1000");
    wages.choose("ddlb_4", ordinary);
    EXPECT_THAT(take_messages(), ElementsAre(refusal));
    // The seasonal category deducts nothing from gz1; by the ordinary formulas the net pay would
    // be 895.
    EXPECT_EQ(shown({"gz12", "gz20"}).front(), "0|1000") << "computed by its own category";

    wages.fill("em_1", "2023");
    wages.choose("ddlb_1", "07");
    EXPECT_THAT(take_messages(), ElementsAre(refusal));
    // The refused switch also puts the year and the month back, so the controls agree with the
    // rows again.
    EXPECT_EQ(wages.text("em_1") + wages.text("ddlb_1") + wages.text("ddlb_4"), "202402新类型");

    wages.fill("em_1", "2023");
    click_for("cb_5", "加载计件工资成功！");
    click_for("cb_7", "工资表_新类型：工资表中人员信息完全正确！");
    save();
    // 1000 typed and 70 from 2024 make 1070; with the year 2023 from the control it would be 1001.
    EXPECT_THAT(postings(), ElementsAre("202402|赵强|107000", "202402|孙丽|0"));
}

TEST_F(Month, NeedsAWholeYear) {
    open(windows::w_money_data);
    // Two digits are not expanded to 2024; the load is refused and the table stays empty.
    wages.fill("em_1", "24");
    click_for("cb_4", "请选择年月!");
    EXPECT_EQ(grid().row_count(), 0);
}

TEST_F(Month, ThatFailsToLoadAtAnyStepIsEmptyAndNotMistakenForANewOne) {
    start("01");
    save();
    start("02");
    save();
    Texts told;
    // Replaces the usual queue of replies, because a fault may strike before or after the question
    // and the number of boxes varies. It also checks that no transaction is held open while a box
    // waits for the operator.
    const auto clerk = message_box_seam.replace([&](const MessageBox& box) {
        EXPECT_FALSE(sqlca.in_transaction()) << box.text;
        told.push_back(box.text);
        const bool starts = box.text.ends_with("是否开始录入?");
        return static_cast<int>(starts ? Answer::Yes : Answer::No);
    });
    const struct {
        const char* list;
        std::string item;
        /// Asked after the month has been read and found empty.
        Texts asked;
        Rows rows;
        // A stored month is copied into wage_sheet_work when it is loaded, here three rows; a
        // month just begun has none there yet.
        const char* working_rows;
    } cases[] = {
        {"ddlb_1", "02", {}, {"202402|张伟", "202402|李娜", "202402|王'𠮷~"}, "3"},
        {"ddlb_1",
         "03",
         {"2024年03月工资不存在，是否开始录入?"},
         {"202403|张伟", "202403|李娜", "202403|王'𠮷~"},
         "0"},
        {"ddlb_4",
         seasonal,
         {"2024年01月工资不存在，是否开始录入?"},
         {"202401|赵强", "202401|孙丽"},
         "0"},
    };
    for (const auto& [list, item, asked, rows, working_rows] : cases) {
        SCOPED_TRACE(item);
        const auto choose_the_month = [&] { wages.choose(list, item); };
        const auto expect_loaded = [&] {
            // Reads the messages and empties the list in one step, so the next run starts without
            // them.
            EXPECT_EQ(std::exchange(told, {}), asked);
            EXPECT_EQ(shown({"bh", "empname"}), rows);
            EXPECT_THAT(rows_of("SELECT COUNT(*) FROM wage_sheet_work"), ElementsAre(working_rows));
        };
        const int steps = sweep_every_fault({
            .arrange =
                [&] {
                    load("01", ordinary);
                    told.clear();
                },
            .act = choose_the_month,
            .after_failure =
                [&](const Fault& fault) {
                    // A month that could not be read is never offered as a new one.
                    ASSERT_FALSE(told.empty());
                    EXPECT_THAT(told.back(), HasSubstr("数据库操作失败"));
                    told.pop_back();
                    // The question is there only if the fault struck after it had been answered.
                    EXPECT_TRUE(told.empty() || told == asked) << told.front();
                    told.clear();
                    EXPECT_EQ(grid().row_count(), 0);
                    // The sweep tries no action again once all of it has been stored; a load
                    // stores nothing the operator sees, so he would.
                    if (fault.after_the_last_commit()) {
                        choose_the_month();
                        expect_loaded();
                    }
                },
            .after_retry =
                [&](const Fault&, const Rows& undisturbed) {
                    expect_loaded();
                    EXPECT_EQ(stored_state(), undisturbed);
                },
            .tidy =
                [&] {
                    // Closes the window so that the next run loads January into a fresh one.
                    wages.close();
                    told.clear();
                },
        });
        EXPECT_GT(steps, 8);
    }
}

TEST_F(Month, PaysAnEmployeeWhoChangesCategoryOnce) {
    start("03");
    save();
    // Moves him to the other category after his March wages have been stored under the first.
    run_sql("UPDATE employee SET gzbh = ? WHERE empname = '张伟'", {seasonal});
    start("03", seasonal);
    // He already has a March row, so the seasonal table leaves him out, and the staff check does
    // not report him as missing. In April he has none yet and appears under his new category.
    EXPECT_THAT(shown({"empname"}), ElementsAre("赵强", "孙丽"));
    click_for("cb_7", "工资表_新类型：工资表中人员信息完全正确！");
    save();
    start("04", seasonal);
    EXPECT_THAT(shown({"empname"}), ElementsAre("张伟", "赵强", "孙丽"));
}

TEST_F(Month, IsExportedAsStoredWithItsCaptions) {
    start("03");
    type_at("张伟", "gz2", "10");
    save();
    load("03");
    // Stays unsaved, so the export below must still show 10. The year 1999 in the control must not
    // reach the title either.
    type_at("张伟", "gz2", "20\n");
    wages.fill("em_1", "1999");

    DataStore sheet(windows::w_money_data->export_definition());
    EXPECT_EQ(sheet.retrieve(), 3);
    EXPECT_EQ(sheet.describe("report_title.text"), "2024年03月工资表");
    EXPECT_EQ(sheet.describe("gz2_t.text"), "岗位工资");
    EXPECT_EQ(sheet.describe("gz9_t.visible"), "0");
    // Only gz2 is filled in and nothing is deducted from it, so the total equals the stored 10.
    EXPECT_EQ(sheet.get_item(1, "gz20_sum"), 10);

    in_modal(windows::w_xls, [](const WindowDriver& dialog) { dialog.click("cb_2"); });
    click_for("cb_2", "导出的是已保存的工资表，不包含尚未保存的修改。");
}

} // namespace
} // namespace velquist::test
