/*
 * Tests the workbook as a whole: the exact records of an empty file, the rules for sheet names,
 * and opening and closing. Nothing reaches the disk until the workbook is closed, so the failure
 * tests look at the folder as well as at the results. A close that fails must leave the earlier
 * file untouched and no other file beside it.
 */
#include "runtime/platform/files.h"
#include "tests/support/full_disk.h"
#include "tests/xls_writer/fixture.h"

namespace velquist::xls {
namespace {

namespace fs = std::filesystem;
using Workbook = WorkbookTest;

TEST_F(Workbook, WithoutASheetIsStoredWithAnEmptyOne) {
    const auto path = artifact_path("xls/empty.xls");
    n_xls_workbook empty;
    ASSERT_EQ(empty.of_open_file(path), 1);
    ASSERT_EQ(empty.of_close_file(), 1);

    const std::string font = "31 00 1A 00 C8 00 00 00 FF 7F 90 01 00 00 00";
    Texts expected{
        "09 08 10 00 00 06 05 00 AF 18 CD 07 41 40 00 00 06 01 00 00", "42 00 02 00 B0 04",
        "3D 00 12 00 00 00 00 00 BC 25 72 15 38 00 00 00 00 00 01 00 58 02", "22 00 02 00 00 00"};
    expected.insert(expected.end(), 6, font);
    expected.emplace_back("31 00 1A 00 C8 00 00 00 0C 00 90 01 00 00 01");
    expected.insert(expected.end(), 15, "E0 00 14 00 06 00 00 00 F5 FF 20 00 00 08");
    // The D0 03 in the record that names Sheet1 is 976, the position of the second 09 08 record:
    // the lengths of the records before it plus 4 header bytes each. A change to the size of one
    // of them moves this number too.
    expected.insert(
        expected.end(),
        {"E0 00 14 00 06 00 00 00 01 00 20 00 00 08 00 00 00 00 00 00 00 00 C0 20",
         "E0 00 14 00 07 00 00 00 01 00",
         "93 02 04 00 00 80 00 FF",
         "92 00 E2 00 38 00 00 00 00 00 FF FF FF 00 FF 00 00 00",
         "FC 00 08 00 00 00 00 00 00 00 00 00",
         "FF 00 02 00 08 00",
         "85 00 14 00 D0 03 00 00 00 00 06 01 53 00 68 00 65 00 65 00 74 00 31 00",
         "AE 01 04 00 01 00 01 04",
         "17 00 08 00 01 00 00 00 00 00 00 00",
         "0A 00 00 00",
         "09 08 10 00 00 06 10 00 AF 18 CD 07 41 40 00 00 06 01 00 00",
         "2A 00 02 00 00 00",
         "2B 00 02 00 00 00",
         "82 00 02 00 01 00",
         "81 00 02 00 C1 04",
         "A1 00 22 00 00 00 64 00 01 00 00 00 00 00 02 00 58 02 58 02 00 00 00 00 00 00 E0 3F",
         "00 02 0E 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00",
         "29 00 08 00 00 00 00 00 00 00 F0 3F",
         "28 00 08 00 00 00 00 00 00 00 F0 3F",
         "27 00 08 00 00 00 00 00 00 00 E8 3F",
         "26 00 08 00 00 00 00 00 00 00 E8 3F",
         "84 00 02 00 00 00",
         "83 00 02 00 00 00",
         "15 00 03 00 00 00 01",
         "14 00 03 00 00 00 01",
         "3E 02 12 00 B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00",
         "1D 00 0F 00 03 00 00 00 00 00 00 01 00 00 00 00 00 00 00",
         "0A 00 00 00"});
    const auto stored = read_xls_records(path);
    // The loop indexes both lists, so their sizes have to agree first. It compares only
    // beginnings, which leaves font names and most of the palette unchecked.
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_THAT(hex(stored[i]), ::testing::StartsWith(expected[i]));

    EXPECT_THAT(read_xls(path).at(0).cells, IsEmpty());
    EXPECT_EQ(csv_by_ssconvert(path).errors, "");
    EXPECT_EQ(csv_by_libreoffice(path), "\n");
}

TEST_F(Workbook, RefusesSheetNamesThatApplicationsReject) {
    const Texts accepted{"Sheet1", "Sheet4", "𠮷田's Été", std::string(31, 'a')};
    ASSERT_TRUE(workbook.of_new_sheet_named(accepted[1]));
    ASSERT_TRUE(workbook.of_new_sheet_named(accepted[2]));

    const std::string invalid = "Error: Invalid worksheet name";
    const std::string duplicate = "Error: Duplicate worksheet name";
    // The last character of the first name takes two UTF-16 units, so 30 + 2 = 32 exceeds the
    // limit of 31. Case is ignored for accented letters too. A blank name asks for a generated
    // one, which after three sheets is Sheet4 and already taken.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(30, 'a') + "𠮷",
         "Error: Length of Worksheet name must be less then 31 symbols"},
        {"1/2", invalid},
        {"a\\b", invalid},
        {"[一月]", invalid},
        {"'a", invalid},
        {"sheet1", duplicate},
        {"𠮷田'S éTÉ", duplicate},
        {"  ", duplicate}};
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(workbook.of_add_worksheet_named(name), nullptr) << name;
        EXPECT_THAT(take_messages(), ElementsAre(message)) << name;
    }
    EXPECT_EQ(workbook.of_add_worksheet_named(accepted[3])->of_get_sheet_name(), accepted[3]);

    Texts names;
    for (const auto& each : read_xls(file()))
        names.push_back(each.name);
    EXPECT_EQ(names, accepted);
}

TEST_F(Workbook, FindsItsSheetsBehindAContinuedListOfReferences) {
    // Counting starts at 2 because the fixture made the first sheet; the one added below is number
    // 1400. Their references need 2 + 6 * 1400 = 8402 bytes, more than the 8224 a record can hold,
    // hence one Continue.
    for (int number = 2; number < 1400; ++number)
        workbook.of_add_worksheet();
    workbook.of_add_worksheet()->of_get_cell(2, 3);

    EXPECT_EQ(read_xls(file()).at(1399).at(2, 3).type, XlsType::Blank);
    EXPECT_EQ(bodies(RecordId::Continue).size(), 1U);
}

TEST_F(Workbook, OpensOneFileThatCanBeWritten) {
    const std::string cannot_open = "提示: 可能其它程序正在打开该文件!\r\n打开文件失败!\n";
    const auto path = folder.path() / "a.xls";
    EXPECT_EQ(workbook.of_open_file(""), -1);
    EXPECT_EQ(workbook.of_open_file(folder.path() / "missing" / "a.xls"), -1);
    EXPECT_EQ(workbook.of_open_file(folder.path()), -1);
    // After the failed attempts nothing is open, and closing then succeeds without a message.
    EXPECT_EQ(workbook.of_close_file(), 1);
    EXPECT_EQ(workbook.of_open_file(path), 1);
    EXPECT_EQ(workbook.of_open_file(path), -1);

    EXPECT_THAT(
        take_messages(),
        ElementsAre("提示: 必须指定文件名称!",
                    cannot_open + "文件夹不存在: " + (folder.path() / "missing/a.xls").string(),
                    cannot_open + "这是一个文件夹: " + folder.path().string(),
                    "提示: 当前文件还没有被保存!"));
    // The workbook is still open at this point, so the folder stays empty until a close.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(Workbook, LeavesTheEarlierFileWhereverTheDiskFills) {
    // Each next below is stored with one empty sheet, like the fixture's workbook, so this is its
    // size too and any smaller room is too little.
    const auto size = fs::file_size(file());
    write_file(file(), "last month");
    // A step one short of a 512-byte sector moves the point of failure through the sectors: 511,
    // 1022, 1533.
    for (std::uintmax_t room = 0; room < size; room += 511) {
        n_xls_workbook next;
        ASSERT_EQ(next.of_open_file(file()), 1);
        const auto results = [&] {
            // The limit ends with this scope, before the checks read the disk. The second close
            // has to fail as well, so that a retry cannot pass for success.
            const FullDisk full(room);
            return std::array{next.of_close_file(), next.of_close_file()};
        }();
        EXPECT_THAT(results, ElementsAre(-1, -1));
        EXPECT_TRUE(next.close_failure() != nullptr && next.close_failure()->is_disk_full());
        EXPECT_EQ(read_file(file()), "last month");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    }
}

TEST(Digits, AreRecognisedBetweenBlanks) {
    EXPECT_TRUE(n_xls_workbook::of_is_digits(" 12 "));
    EXPECT_FALSE(n_xls_workbook::of_is_digits("1 2"));
    // Only the end counts here: x10 passes despite its letter, while 1x0 fails because no digit
    // stands before its zero.
    EXPECT_TRUE(n_xls_workbook::of_is_digits_ending_zero(" x10 "));
    EXPECT_FALSE(n_xls_workbook::of_is_digits_ending_zero("1x0"));
    EXPECT_FALSE(n_xls_workbook::of_is_digits_ending_zero("101"));
}

} // namespace
} // namespace velquist::xls
