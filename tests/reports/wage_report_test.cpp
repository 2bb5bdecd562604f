/*
 * Stores wage rows for March 2024, queries them through the wage report window and checks the
 * rows, headings and totals on show. The fixture fills the table before it opens the window; a
 * test then picks year, month and category and presses the query button, and may narrow the result
 * by employee or department.
 */
#include "database/stored_texts.h"
#include "tests/reports/reports_test.h"

#include <algorithm>

namespace velquist::test {
namespace {

const std::string nothing_found = "没有找到符合条件的工资记录。";

/// March is stored for both categories; February for neither.
class WageReport : public ReportsTest {
protected:
    WageReport() {
        hire("101", "赵强", "包装组", new_type_category);
        store("普通工资", "001", "张伟", "一车间", 300'000);
        store("普通工资", "002", "李娜", "一车间", 280'000);
        store("普通工资", "003", awkward_name, "二车间", 250'050);
        store("新类型", "101", "赵强", "包装组", 180'000);
        open(windows::w_report_debt_group);
    }

    /// A stored row of March: the basic wage, a post wage, a bonus and a meal allowance, less
    /// insurance on the basic wage. Amounts in fen.
    static void store(const std::string& category, const std::string& number,
                      const std::string& name, const std::string& department, int basic) {
        // One element more than there are items, so that items[n] goes into column gzn and index 0
        // stays out of the statement.
        std::vector<int> items(21, 0);
        items[1] = basic;
        items[2] = 50'000;
        items[6] = 20'000;
        items[8] = 15'000;
        items[11] = basic + 85'000;
        // The three insurance items are rounded to the nearest fen in whole numbers. For a basic
        // wage of 250050 they are 20004, 5001 and 1250, together 26255; taken from the gross
        // 335050 that leaves 308795, the 3,087.95 expected in gz20.
        items[12] = (basic * 8 + 50) / 100;
        items[13] = (basic * 2 + 50) / 100;
        items[14] = (basic * 5 + 500) / 1000;
        items[19] = items[12] + items[13] + items[14];
        items[20] = items[11] - items[19];
        std::string columns;
        std::string amounts;
        for (int item = 1; item <= 20; ++item) {
            columns += ", gz" + std::to_string(item);
            amounts += ", " + std::to_string(items[item]);
        }
        run_sql("INSERT INTO wage_sheet (bh, gzbh, empbh, empname, bmmc" + columns +
                    ") VALUES ('202403', ?, ?, ?, ?" + amounts + ")",
                {category, number, name, department});
    }

    // Choosing the month and category changes nothing on show until cb_3 runs the query.
    void query(const std::string& month, const std::string& category) {
        report.choose("ddlb_1", month);
        report.choose("ddlb_4", category);
        report.click("cb_3");
    }

    /// The employees on show.
    Texts names() const {
        Texts shown;
        for (int row = 1; row <= grid->row_count(); ++row)
            shown.push_back(grid.text(row, "empname"));
        return shown;
    }

    // Compares whole headings, so a part of a heading does not count.
    bool shows(const std::string& heading) const {
        const Texts headings = grid.headings();
        return std::ranges::find(headings, heading) != headings.end();
    }

    const WindowDriver report = drive(windows::w_report_debt_group);
    const GridDriver grid{report};
};

TEST_F(WageReport, ShowsAStoredMonthUnderItsOwnItemsAndNarrowsItToOneListAtATime) {
    EXPECT_EQ(report.text("em_1"), "2024");
    EXPECT_EQ(report.text("ddlb_1"), "03");
    EXPECT_EQ(report.text("ddlb_4"), "普通工资");
    // Opening the window presets the choices but reads no rows.
    EXPECT_EQ(grid->row_count(), 0);
    EXPECT_TRUE(shows("基本工资"));
    EXPECT_FALSE(shows("项目1") || shows("备用收入1"));
    EXPECT_FALSE(report.control("dw_2").visible());

    report.click("cb_3");
    EXPECT_EQ(names(), (Texts{"张伟", "李娜", awkward_name}));
    EXPECT_EQ(grid.headings(),
              (Texts{"职工编号",   "姓名",     "部门",       "基本工资", "岗位工资",
                     "计件工资",   "计时工资", "加班工资",   "奖金",     "工龄津贴",
                     "伙食补贴",   "应发工资", "养老保险",   "医疗保险", "失业保险",
                     "住房公积金", "缺勤扣款", "个人所得税", "扣款合计", "实发工资"}));
    EXPECT_EQ(grid.text(3, "gz20"), "3,087.95");
    EXPECT_EQ(grid.total("gz1"), "8,300.50");
    report.screenshot();

    report.choose("ddlb_3", awkward_name);
    EXPECT_EQ(names(), Texts{awkward_name});
    // Choosing a department drops the employee chosen before. Both filters together would show
    // nobody, since 王'芳~ belongs to 二车间.
    report.choose("ddlb_2", "一车间");
    EXPECT_EQ(names(), (Texts{"张伟", "李娜"}));
    report.choose("ddlb_3", "张伟");
    EXPECT_EQ(names(), Texts{"张伟"});
}

TEST_F(WageReport, EachQueryShowsJustItsOwnCategorysColumnsAndRows) {
    report.click("cb_3");
    // The new category is chosen but not yet queried, so the rows of the old one must stay.
    report.choose("ddlb_4", new_type_category);
    EXPECT_EQ(names(), (Texts{"张伟", "李娜", awkward_name}));
    report.click("cb_3");
    EXPECT_EQ(names(), Texts{"赵强"});
    EXPECT_FALSE(shows("工龄津贴"));
    EXPECT_TRUE(shows("夜班津贴"));

    // A query without rows still switches the columns to those of its category.
    query("02", ordinary_category);
    EXPECT_EQ(take_messages(), Texts{nothing_found});
    EXPECT_EQ(grid->row_count(), 0);
    EXPECT_TRUE(shows("工龄津贴"));
    EXPECT_FALSE(shows("夜班津贴"));

    query("03", ordinary_category);
    EXPECT_EQ(names(), (Texts{"张伟", "李娜", awkward_name}));
    // The year is not completed to 2024, so nothing matches and the three rows on show are
    // cleared.
    report.fill("em_1", "24");
    report.click("cb_3");
    EXPECT_EQ(take_messages(), Texts{nothing_found});
    EXPECT_EQ(grid->row_count(), 0);
}

} // namespace
} // namespace velquist::test
