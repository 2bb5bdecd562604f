/*
 * Checks the pay slips by printing them to a PDF and reading its pages back as text. Each test
 * starts a March 2024 table, saves it with cb_3 and answers the print question. save_and_print()
 * has to prepare every answer before it clicks, because the dialogs open during that click. The
 * assertions count titles, captions and decimal points page by page.
 */
#include "runtime/core/text.h"
#include "tests/support/gui/pdf_reader.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

using ::testing::Not;

int occurrences(const std::string& text, const std::string& wanted) {
    int count = 0;
    for (auto at = text.find(wanted); at != text.npos; at = text.find(wanted, at + 1))
        ++count;
    return count;
}

class PaySlips : public WageTest {
protected:
    /// Saves the table on show, prints its slips and gives their pages.
    Texts save_and_print(const std::string& file_name) {
        const auto file = artifact_path("print/" + file_name);
        // A file left by an earlier run could otherwise be read back as the result of this one.
        std::filesystem::remove(file);
        answer(Answer::Yes);
        in_modal(windows::w_printchoose, [this](const WindowDriver& choice) {
            // Space ticks the box in focus, which asks for the slips; the last test clicks cb_1
            // without it.
            choice.press(Qt::Key_Space);
            confirm_print_setup();
            choice.click("cb_1");
        });
        answer_file(file);
        click_for("cb_3", "是否打印工资表?");
        EXPECT_FALSE(wages.is_open());
        return pdf_pages(file);
    }
};

TEST_F(PaySlips, EachIsAWholeStripWithItsOwnTitleAndCaptions) {
    const Texts names =
        split("刘志强 陈晓燕 欧阳建国 杨秀英 黄磊 吴桂兰 徐海涛 马春梅 朱国庆 胡玉珍 "
              "郭永刚 何丽萍 高建华 林小红 罗文斌 郑雪梅 梁德明",
              ' ');
    const Texts departments = {"一车间", "二车间", "机修班"};
    for (int i = 0; i < std::ssize(names); ++i) {
        // The fixture has taken 001 to 004, so these seventeen get 005 to 021. With the three
        // permanent employees they make twenty slips.
        hire(zero_padded(i + 5, 3), names[i], departments[i % 3]);
        add_work("piece_doc", names[i], "2024-03-15", 1260.35_dec + 87.6_dec * i);
        add_work("hourly_doc", names[i], "2024-03-16", 22.5_dec * (i * 7 % 24));
    }
    run_sql("UPDATE employee SET empname = '王芳' WHERE empbh = '003'");
    start("03");
    // Enter moves on to the next column, so this fills gz1 and gz2. Row 2 gets 2600 + 2 * 200 =
    // 3000 and 300 + 2 * 150 = 600.
    for (int row = 1; row <= grid().row_count(); ++row) {
        GridDriver(wages).fill(row, "gz1",
                               std::to_string(2600 + row % 5 * 200) + "\n" +
                                   std::to_string(300 + row % 3 * 150) + "\n");
    }
    type_at("李娜", "gz6", "12000\n120\n260\n");
    click_for("cb_5", "加载计件工资成功！");
    click_for("cb_6", "加载计时工资成功！");
    GridDriver(wages).click(1, "gz5");
    wages.screenshot();

    // The year box no longer agrees with the table, yet the slips must still be headed 2024年03月.
    wages.fill("em_1", "1999");
    const Texts pages = save_and_print("payslips.pdf");
    ASSERT_GT(pages.size(), 1U);
    int slips = 0;
    for (const std::string& page : pages) {
        // A slip cut by a page break would leave its title on one page and some captions or
        // amounts on the next, so these counts would differ.
        const int on_page = occurrences(page, "2024年03月工资条");
        EXPECT_EQ(occurrences(page, "伙食补贴 应发工资"), on_page);
        EXPECT_EQ(occurrences(page, "实发工资 签名"), on_page);
        EXPECT_EQ(occurrences(page, "."), on_page * 17) << "every slip has its amounts";
        slips += on_page;
    }
    EXPECT_EQ(slips, 20);
    EXPECT_THAT(pages[0], HasSubstr("姓名：李娜 编号：002 部门：一车间"));
    // Gross pay is 3000 + 600 + 12000 + 120 + 260 = 15980, deductions are 240 + 60 + 15 = 315, and
    // net pay is 15665.
    EXPECT_THAT(pages[0],
                HasSubstr("3,000.00 600.00 0.00 0.00 0.00 12,000.00 120.00 260.00 "
                          "15,980.00 240.00 60.00 15.00 0.00 0.00 0.00 315.00 15,665.00"));
    EXPECT_THAT(pages[0], Not(HasSubstr("备用")));
}

TEST_F(PaySlips, AllTwentyItemsFitThePage) {
    run_sql("UPDATE wage_item SET gzprintflag = '100'");
    start("03", seasonal);
    type_at("孙丽", "gz1", "123456.78");
    const Texts pages = save_and_print("payslips-twenty-items.pdf");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(occurrences(pages[0], "."), 2 * 20);
    // Once as typed, then as gross and as net pay, since nothing is deducted from it.
    EXPECT_EQ(occurrences(pages[0], "123,456.78"), 3);
    EXPECT_EQ(occurrences(pages[0], "签名"), 2);
}

TEST_F(PaySlips, AreNotPrintedUnlessTickedAndConfirmed) {
    const std::function<void(const WindowDriver&)> ways[] = {[](const WindowDriver& choice) {
                                                                 choice.screenshot();
                                                                 choice.click("cb_1");
                                                             },
                                                             [](const WindowDriver& choice) {
                                                                 choice.click("cbx_2");
                                                                 choice.click("cb_2");
                                                             }};
    start("03");
    for (const auto& way : ways) {
        answer(Answer::Yes);
        in_modal(windows::w_printchoose, way);
        click_for("cb_3", "是否打印工资表?");
        EXPECT_FALSE(wages.is_open());
        // The save has closed the window and stored March, so the next round loads it instead of
        // starting it.
        load("03");
    }
}

} // namespace
} // namespace velquist::test
