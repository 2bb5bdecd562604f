/*
 * Drives the wage window's export dialog and checks the workbook, the messages and the files left
 * on disk. The fixture stores March for three employees and loads it again, so each test starts
 * from a saved month. Replies to the file prompt and the message boxes are queued before the
 * button is pressed, because the press runs the export to its end. The failure cases hand
 * told_on_export a wrapper around the press, which brings about the fault at that moment.
 */
#include "runtime/core/text.h"
#include "runtime/platform/files.h"
#include "runtime/platform/locale.h"
#include "tests/support/folders.h"
#include "tests/support/full_disk.h"
#include "tests/support/unwritable_folder.h"
#include "tests/support/xls/read_back.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

namespace fs = std::filesystem;

class Export : public WageTest {
protected:
    Export() {
        // Comes before start, because the third row is looked up below by this new name.
        run_sql("UPDATE employee SET empname = '王建国' WHERE empbh = '003'");
        start("03");
        // Enter moves on to the next column, so 3200 lands in gz1 and 600 in gz2.
        type_at("张伟", "gz1", "3200\n600\n");
        type_at("李娜", "gz1", "2400\n");
        type_at("王建国", "gz1", "4100\n850.5\n");
        save();
        load("03");
    }

    /// Exports the month to `file` through the export window, where `press_export` presses its
    /// button, and gives what the operator was told. An earlier file is replaced with consent.
    Texts told_on_export(const fs::path& file,
                         const std::function<void(const std::function<void()>&)>& press_export) {
        Texts told;
        // The handler is registered first, since the click on the wage window further down opens
        // the modal dialog that it serves.
        in_modal(windows::w_xls, [&](const WindowDriver& dialog) {
            answer_file(file);
            // Only an existing file brings up the overwrite question, so only then is a reply
            // queued for it.
            if (fs::exists(file))
                answer(Answer::Yes);
            press_export([&] { dialog.click("cb_1"); });
            told = take_messages();
            dialog.click("cb_2");
        });
        wages.click("cb_2");
        return told;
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
    // With no file left from an earlier run there is no overwrite question, and the queued Yes
    // goes to the success box, which then opens the workbook.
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
    // Two title rows, one heading row, three employees and a totals row make 7.
    ASSERT_EQ(std::pair(sheet.row_count, sheet.column_count), std::pair(7, net_pay));
    EXPECT_EQ(sheet.at(1, 1).text, "2024年03月工资表");
    EXPECT_THAT(sheet.merges, ElementsAre(XlsRange{1, 1, 1, net_pay}, XlsRange{2, 1, 2, net_pay}));
    EXPECT_THAT(
        texts_in_row(sheet, 3),
        HasSubstr(
            "基本工资 岗位工资 计件工资 计时工资 加班工资 奖金 工龄津贴 伙食补贴 应发工资 养老保险"));
    // Amount cells have empty text and leave trailing spaces in the joined row, which trim
    // removes.
    EXPECT_EQ(trim(texts_in_row(sheet, 4)), "001 张伟 一车间");
    // 3200 + 600 less 336, which is 10.5 percent of gz1, gives 3464. With 2148 and 4520 for the
    // other two, the totals row comes to 10132.
    EXPECT_EQ(sheet.at(4, net_pay).number, 3464);
    EXPECT_EQ(sheet.at(7, net_pay).number, 10132);
    const auto is_boxed = [&](int row, int column) {
        const XlsFormat& format = sheet.at(row, column).format;
        return format.left.style == 1 && format.right.style == 1 && format.top.style == 1 &&
               format.bottom.style == 1;
    };
    // The comparison with row >= 3 works both ways: the two title rows must not be boxed.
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

TEST_F(Export, AFailedExportNamesItsCauseAndThePathAndKeepsTheEarlierFile) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "三月工资.xls";
    const std::string question = "文件 " + file.string() + " 已经存在,是否继续?";
    write_file(file, "earlier");

    const auto on_a_full_disk = [](const std::function<void()>& press) {
        const FullDisk full(1'000);
        press();
    };
    EXPECT_EQ(told_on_export(file, on_a_full_disk),
              (Texts{question, "写入文件失败,报表没有导出!请检查磁盘空间。\n磁盘空间不足: " +
                                   file.string()}));
    EXPECT_EQ(read_file(file), "earlier");

    // The skip ends the test here, after the full disk has been checked.
    if (!UnwritableFolder::can_hold())
        GTEST_SKIP() << "root here may not change its file system user, so no permission of a "
                        "folder can stop it";
    const auto without_permission = [&](const std::function<void()>& press) {
        const UnwritableFolder unwritable(folder.path());
        press();
    };
    EXPECT_EQ(told_on_export(file, without_permission),
              (Texts{question, "指定的文件路径不能写入数据,请检查!\n没有写入该文件夹的权限: " +
                                   file.string()}));
    EXPECT_EQ(read_file(file), "earlier");
    // The earlier file is the one entry allowed, so a failed export may leave no partial file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST_F(Export, AFolderThatHasGoneIsNamedAndTheDiskIsNotBlamed) {
    const TemporaryFolder folder;
    const fs::path month_folder = folder.path() / "月报";
    const fs::path file = month_folder / "三月工资.xls";

    fs::create_directory(month_folder);
    const auto gone_once_chosen = [&](const std::function<void()>& press) {
        // The path is already queued but the export has not begun. The file was never written, so
        // no overwrite question precedes the message.
        fs::remove(month_folder);
        press();
    };
    EXPECT_EQ(told_on_export(file, gone_once_chosen),
              Texts{"指定的文件路径不能写入数据,请检查!\n文件夹不存在: " + file.string()});

    fs::create_directory(month_folder);
    const auto gone_while_writing = [&](const std::function<void()>& press) {
        // The locale is asked for its money while the report is being laid out.
        const auto pulled_out = user_currency.replace([&] {
            // fs::remove deletes a directory only while it is empty, and merely returns false once
            // it is gone, so being asked more than once does no harm.
            fs::remove(month_folder);
            return Currency();
        });
        press();
    };
    EXPECT_EQ(told_on_export(file, gone_while_writing),
              Texts{"写入文件失败,报表没有导出!\n文件夹不存在: " + file.string()});
    EXPECT_FALSE(fs::exists(month_folder));
}

} // namespace
} // namespace velquist::test
