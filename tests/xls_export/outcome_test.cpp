/*
 * Checks what an export returns, what it tells the operator and what it leaves on disk, for
 * success, refusal and failure. Replies are put into a list of answers beforehand and the texts
 * shown collect in a list of messages, so a test must clear or count the messages that earlier
 * exports left. Further tests cover the size limits of a sheet, the start of the desktop program,
 * and the page settings, which are read from the raw records of the file.
 */
#include "runtime/data/table.h"
#include "runtime/platform/files.h"
#include "runtime/platform/launch.h"
#include "tests/support/full_disk.h"
#include "tests/xls_export/fixture.h"

#include <cstring>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;

constexpr int yes = 1;

/// Its headings take one sheet row.
DataStore numbers(int rows, int columns) {
    Table table;
    for (int column = 1; column <= columns; ++column)
        table.columns.push_back(integer_column("c" + std::to_string(column), "数"));
    DataStore store(make_table(table));
    // Each cell of a row holds the number of that row, so a value found on the sheet tells which
    // source row it came from.
    for (int row = 1; row <= rows; ++row)
        store.load_row(std::vector<Value>(columns, row));
    return store;
}

class Outcome : public ExportTest {
protected:
    /// Agrees to replace an earlier file, expects the export to fail without a trace, and gives
    /// what the operator was told.
    std::string refusal_of(DataStore source) {
        write_file(file, "earlier");
        messages.clear();
        answers = {yes};
        EXPECT_EQ(converter.of_export(source, file), -1);
        EXPECT_EQ(read_file(file), "earlier");
        // The earlier file must be the sole entry in the folder, which shows that a failed export
        // leaves no partial or temporary file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
        // The first message is the question about replacing the file, the second the reason for
        // the failure.
        EXPECT_EQ(messages.size(), 2U);
        return messages.back();
    }

    DataStore small = numbers(2, 2);
    // The spaces and the $( ) would be split or expanded by a shell, so this name also tests that
    // the path reaches the desktop program unchanged.
    const fs::path file = folder.path() / "三月 $(工资).xls";
};

TEST_F(Outcome, AnEarlierFileIsReplacedOnlyWithConsent) {
    converter.of_set_open_prompt(false);
    write_file(file, "earlier");
    // No answer has been given here, which counts as a no: the export returns -1 and the file
    // stays as it was.
    EXPECT_EQ(converter.of_export(small, file), -1);
    EXPECT_EQ(read_file(file), "earlier");

    answers = {yes};
    EXPECT_EQ(converter.of_export(small, file), 1);
    EXPECT_EQ(read_xls(file).at(0).row_count, 3);
    const std::string question = "文件 " + file.string() + " 已经存在,是否继续?";
    EXPECT_EQ(messages, (Texts{question, question, "报表已成功导出!文件路径为：" + file.string()}));
}

TEST_F(Outcome, APathThatCannotBeWrittenOrAMissingSourceIsRefused) {
    // An empty path, a folder, and a file in a folder that does not exist. The first gets the
    // plain refusal, the other two a second line with the cause.
    for (const fs::path& path : {fs::path(), folder.path(), folder.path() / "none" / "a.xls"})
        EXPECT_EQ(converter.of_export(small, path), -1) << path;
    const std::string refusal = "指定的文件路径不能写入数据,请检查!";
    EXPECT_EQ(messages,
              (Texts{refusal, refusal + "\n这是一个文件夹: " + folder.path().string(),
                     refusal + "\n文件夹不存在: " + folder.path().string() + "/none/a.xls"}));

    EXPECT_EQ(converter.of_export(nullptr, file), -1);
    EXPECT_EQ(messages.back(), "数据窗口未指定或数据窗口已被关闭!");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(Outcome, AFailureIsReportedAndKeepsTheEarlierFile) {
    EXPECT_EQ(refusal_of(numbers(1, 257)), "报表的列数不能大于256列,生成文件失败!");
    // The heading takes one row, so 65,536 data rows would need 65,537.
    EXPECT_EQ(refusal_of(numbers(65'536, 1)), "报表的行数不能大于65536行,生成文件失败!");
    // Created after the two limit cases, so that those fail because of their counts and not for
    // want of space.
    const FullDisk full(20'000);
    EXPECT_EQ(refusal_of(numbers(1'000, 5)),
              "写入文件失败,报表没有导出!请检查磁盘空间。\n磁盘空间不足: " + file.string());
}

TEST_F(Outcome, TheLastRowAndColumnOfASheetAreUsed) {
    DataStore wide = numbers(1, 256);
    EXPECT_EQ(exported(wide).at(2, 256).number, 1);
    DataStore tall = numbers(65'535, 1);
    EXPECT_EQ(exported(tall).at(65'536, 1).number, 65'535);
}

TEST_F(Outcome, TheFileIsHandedToTheDesktopOnRequest) {
    std::vector<Texts> commands;
    bool can_start = true;
    const auto launches = launch_seam.replace([&](const Texts& command) {
        commands.push_back(command);
        return can_start;
    });
    converter.of_export(small, file);
    EXPECT_EQ(messages, Texts{"\r\n报表已成功导出到< " + file.string() +
                              " >!\r\n你是否需要现在就打开这个Excel文件?\r\n\r\n"});
    EXPECT_TRUE(commands.empty());

    // Each of the next two exports uses up two answers, one for replacing the file and one for
    // opening it.
    answers = {yes, yes, yes, yes};
    converter.of_export(small, file);
    EXPECT_EQ(commands, (std::vector<Texts>{{"xdg-open", file.string()}}));
    EXPECT_EQ(messages.size(), 3U);

    // The file is already written when the program fails to start, so the export still returns 1.
    can_start = false;
    EXPECT_EQ(converter.of_export(small, file), 1);
    EXPECT_EQ(messages.back(), "不能运行Excel程序,请检查是否已安装Microsoft Excel软件!");
}

/// The field at `offset` in the body of the record of that type.
template <class Field>
Field field_of(const std::vector<std::string>& records, char type, std::size_t offset = 0) {
    constexpr std::size_t header_size = 4;
    Field field{};
    // The type takes two bytes, low byte first, and the braces build a string of exactly those two
    // characters. If several records match, the last one counts; if none does, the result is zero.
    for (const std::string& record : records)
        if (record.starts_with(std::string{type, '\0'}))
            std::memcpy(&field, &record.at(header_size + offset), sizeof field);
    return field;
}

TEST_F(Outcome, ThePrintSetUpReachesThePage) {
    constexpr char setup = '\xA1', left_margin = '\x26', bottom_margin = '\x29';
    constexpr int portrait_flag = 2;
    // The expected inches follow from fixed factors: 96 pixels times 0.0104 give 0.9984, and 2,540
    // thousandths of a centimetre are 2.54 cm, or 1 inch.
    const std::tuple<Units, int, double, Orientation> cases[] = {
        {Units::Layout, 320, 0.728, Orientation::Default},
        {Units::Pixels, 96, 0.9984, Orientation::Landscape},
        {Units::ThousandthsOfInch, 500, 0.5, Orientation::Portrait},
        {Units::ThousandthsOfCentimetre, 2'540, 1, Orientation::Landscape},
    };
    for (const auto& [units, margin, inches, orientation] : cases) {
        DataStore source(Definition{
            .units = units, .print = {Paper::A3, orientation, {margin, 0, 0, 2 * margin}, 80}});
        // Without this the second case would meet the file of the first and ask whether to replace
        // it.
        fs::remove(file);
        ASSERT_EQ(converter.of_export(source, file), 1);
        const auto records = read_xls_records(file);
        EXPECT_EQ(field_of<std::int16_t>(records, setup), 8);
        EXPECT_EQ(field_of<std::int16_t>(records, setup, 2), 80);
        // The flag is set for portrait, and the default orientation must set it too; only
        // landscape leaves it clear.
        EXPECT_EQ((field_of<std::int16_t>(records, setup, 10) & portrait_flag) == 0,
                  orientation == Orientation::Landscape);
        EXPECT_DOUBLE_EQ(field_of<double>(records, left_margin), inches);
        EXPECT_DOUBLE_EQ(field_of<double>(records, bottom_margin), 2 * inches);
    }
}

} // namespace
} // namespace velquist::test
