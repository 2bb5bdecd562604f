#include "runtime/core/text.h"
#include "tests/support/xls/read_back.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

class Export : public WageTest {
protected:
    Export() {
        run_sql("UPDATE employee SET empname = '王建国' WHERE empbh = '003'");
        start("03");
        type_at("张伟", "gz1", "3200\n600\n");
        type_at("李娜", "gz1", "2400\n");
        type_at("王建国", "gz1", "4100\n850.5\n");
        save();
        load("03");
    }

    static std::string texts_in_row(const XlsSheet& sheet, int row) {
        Texts texts;
        for (int column = 1; column <= sheet.column_count; ++column)
            texts.push_back(sheet.at(row, column).text);
        return join(texts, " ");
    }
};

TEST_F(Export, AClerkWritesAMonthToAWorkbookAndOpensIt) {
    const auto file = artifact_path("xls/export-wages.xls");
    std::filesystem::remove(file);
    in_modal(windows::w_xls, [&](const WindowDriver& dialog) {
        dialog.screenshot();
        answer_file(file);
        answer(Answer::Yes);
        dialog.press(Qt::Key_Return);
        EXPECT_THAT(take_messages(), ElementsAre(HasSubstr("报表已成功导出到")));
        dialog.click("cb_2");
    });
    wages.click("cb_2");
    EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", file.string())));

    const XlsSheet sheet = read_xls(file).at(0);
    constexpr int net_pay = 20;
    ASSERT_EQ(std::pair(sheet.row_count, sheet.column_count), std::pair(7, net_pay));
    EXPECT_EQ(sheet.at(1, 1).text, "2024年03月工资表");
    EXPECT_THAT(sheet.merges, ElementsAre(XlsRange{1, 1, 1, net_pay}, XlsRange{2, 1, 2, net_pay}));
    EXPECT_THAT(
        texts_in_row(sheet, 3),
        HasSubstr(
            "基本工资 岗位工资 计件工资 计时工资 加班工资 奖金 工龄津贴 伙食补贴 应发工资 养老保险"));
    EXPECT_EQ(trim(texts_in_row(sheet, 4)), "001 张伟 一车间");
    EXPECT_EQ(sheet.at(4, net_pay).number, 3464);
    EXPECT_EQ(sheet.at(7, net_pay).number, 10132);
    const auto is_boxed = [&](int row, int column) {
        const XlsFormat& format = sheet.at(row, column).format;
        return format.left.style == 1 && format.right.style == 1 && format.top.style == 1 &&
               format.bottom.style == 1;
    };
    for (int row = 1; row <= sheet.row_count; ++row)
        for (int column = 1; column <= net_pay; ++column)
            EXPECT_EQ(is_boxed(row, column), row >= 3) << row << "," << column;
}

TEST_F(Export, WithoutAFileNameNothingIsWrittenAndTheDialogStays) {
    in_modal(windows::w_xls, [&](const WindowDriver& dialog) {
        answer_file(std::nullopt);
        dialog.click("cb_1");
        EXPECT_EQ(take_messages(), Texts{"指定的文件路径不能写入数据,请检查!"});
        dialog.click("cb_2");
    });
    wages.click("cb_2");
}

} // namespace
} // namespace velquist::test
