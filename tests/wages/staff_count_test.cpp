/*
 * Checks that the head count in st_1 follows the rows that cb_7 adds through the picker, in a new
 * month and in a stored one.
 */
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

using StaffCount = WageTest;

TEST_F(StaffCount, FollowsTheRowsThatTheStaffCheckAdds) {
    const auto take_everyone = [](const WindowDriver& picker) { picker.click("cb_1"); };
    start("03");
    EXPECT_EQ(wages.text("st_1"), "提示：请填写工资项目，当前职工人数 3 人");
    hire("005", "陈晓燕", "二车间");
    hire("006", "欧阳建国", "一车间");
    in_modal(windows::w_crm_clientml_money_sh, take_everyone);
    wages.click("cb_7");
    EXPECT_EQ(grid().row_count(), 5);
    EXPECT_EQ(wages.text("st_1"), "提示：请填写工资项目，当前职工人数 5 人");
    save();

    // Hired after the save, so March loads with five rows and the check adds a sixth.
    hire("007", "刘志强", "机修班");
    load("03");
    in_modal(windows::w_crm_clientml_money_sh, take_everyone);
    wages.click("cb_7");
    EXPECT_EQ(wages.text("st_1"), "提示：请填写工资项目，当前职工人数 6 人");
    wages.screenshot("staff-added");
}

} // namespace
} // namespace velquist::test
