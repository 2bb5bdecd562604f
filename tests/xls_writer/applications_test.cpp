/*
 * Writes complete workbooks and checks them twice: first with the project's own reader, which
 * gives formats, ranges and records, then by letting Gnumeric and LibreOffice convert the file to
 * CSV. The fixture supplies the open sheet and the file, and each test fills cells before reading
 * anything back. The cases go from formatting, printing and protection to files large enough to
 * strain the string table and the container.
 */
#include "runtime/core/text.h"
#include "tests/xls_writer/fixture.h"
#include "xls/writer/colors.h"

namespace velquist::xls {
namespace {

class Applications : public WorkbookTest {
protected:
    /// Both spreadsheet applications open the file without a complaint and show this first sheet.
    void expect_shown(const std::string& csv, const std::string& other_sheets = "") {
        // Gnumeric's output holds the text of all sheets one after another, LibreOffice's only
        // that of the first, hence the two expected values. Comparing inside EXPECT_TRUE keeps a
        // failure from printing megabytes; the first 300 characters are shown instead.
        const auto gnumeric = csv_by_ssconvert(file());
        EXPECT_EQ(gnumeric.errors, "");
        EXPECT_TRUE(gnumeric.out == csv + other_sheets) << left(gnumeric.out, 300);
        const auto libreoffice = csv_by_libreoffice(file());
        EXPECT_TRUE(libreoffice == csv) << left(libreoffice, 300);
    }
};

TEST_F(Applications, ShowAFormattedTable) {
    // Colours hold red in the lowest byte, as the check for red against 0x0000FF shows. This one
    // is therefore red DD, green EB, blue F7.
    constexpr int pale_blue = 0xF7EBDD;
    keep_as("formats");
    open();
    n_dwr_colors colors(workbook);

    auto& title = merge(1, 1, 1, 3, "三月工资表").iuo_format;
    title.of_set_size(16);
    title.of_set_bold(true);
    title.of_set_align("center");
    const Texts headings{"姓名", "发放日期", "实发工资"};
    for (int column = 1; column <= 3; ++column) {
        put(2, column, headings[column - 1])
            .iuo_format.of_set_bg_color(colors.of_to_palette_index(pale_blue));
        // Widths, heights and frozen panes count from 0 or by number, while cells count from 1,
        // hence column - 1 here.
        sheet.of_set_column_width(column - 1, 14);
    }
    put(3, 1, "王建国").iuo_format.of_set_font_name("WenQuanYi Zen Hei");
    put(3, 2, "2024-03-07", CellKind::Date)
        .iuo_format.of_set_num_format("yyyy\"年\"m\"月\"d\"日\"");
    auto& amount = put(3, 3, "4321.5", CellKind::Number).iuo_format;
    amount.of_set_num_format("#,##0.00");
    amount.of_set_font_color_name("red");
    // of_get_cell hands back the cells already filled, so the border is added to the formats set
    // above.
    for (int row = 2; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            sheet.of_get_cell(row, column).iuo_format.of_set_border(line_style::thin);
    for (int row = 0; row < 3; ++row)
        sheet.of_set_row_height(row, row == 0 ? 30 : 18);
    sheet.of_freeze_panes(2, 1);

    const auto result = read();
    EXPECT_THAT(result.merges, ElementsAre(XlsRange{1, 1, 1, 3}));
    EXPECT_EQ(result.at(1, 1).format.points, 16);
    EXPECT_EQ(result.at(1, 1).format.weight, 700);
    EXPECT_EQ(result.at(1, 1).format.h_align, h_align::centre);
    EXPECT_EQ(result.at(2, 2).format.fill, pale_blue);
    EXPECT_EQ(result.at(3, 2).type, XlsType::Date);
    EXPECT_EQ(result.at(3, 3).format.color, 0x0000FF);
    EXPECT_EQ(result.at(3, 3).format.bottom.style, line_style::thin);
    EXPECT_EQ(std::pair(result.frozen_rows, result.frozen_columns), std::pair(2, 1));
    // The stored width is in 1/256 of a character and includes padding: 14 * 256 = 3584, and 184
    // more make 3768.
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(result.columns.at(column).size * 256, 3768) << column;
    EXPECT_EQ(result.rows.at(1).size, 30);
    // CSV carries the displayed text, so this line tests the number formats: 4321.5 becomes
    // 4,321.50, quoted for its comma, and the date loses its leading zeros. The merged title
    // leaves two empty fields.
    expect_shown("三月工资表,,\n姓名,发放日期,实发工资\n王建国,2024年3月7日,\"4,321.50\"\n");
}

// The setters count rows and columns from 0 and the reader from 1: the print area 1, 2, 79, 8 is
// read as rows 2 to 80 and columns 3 to 9. Title rows reach across all 256 columns and title
// columns down all 65536 rows. Where a sheet has both, the columns come first.
TEST_F(Applications, FindEachSheetsPrintAreaAndTitles) {
    keep_as("sheets");
    put(1, 1, "汇总");
    sheet.of_set_title_rows(0, 2);
    // Two printed pages, each with the second row and the third and fourth columns repeated.
    auto& both = *workbook.of_add_worksheet_named("一车间");
    std::string workshop;
    for (int row = 1; row <= 90; ++row) {
        for (int column = 1; column <= 10; ++column) {
            auto& cell = both.of_get_cell(row, column);
            // 100 * row + column gives each cell its own number, since column stays below 100, so
            // a misplaced cell changes the CSV.
            cell.is_value = std::to_string(100 * row + column);
            cell.is_kind = CellKind::Number;
            workshop += cell.is_value + (column < 10 ? ',' : '\n');
        }
    }
    both.of_set_print_area(1, 2, 79, 8);
    both.of_set_title_rows(1, 1);
    both.of_set_title_columns(2, 3);
    auto& columns = *workbook.of_add_worksheet_named("二车间");
    columns.of_set_title_columns(1, 2);
    columns.of_get_cell(4, 5).is_value = "末页";
    columns.of_get_cell(4, 5).is_kind = CellKind::Text;

    const auto sheets = read_xls(file());
    ASSERT_EQ(sheets.size(), 3U);
    EXPECT_THAT(sheets[0].print_area, IsEmpty());
    EXPECT_THAT(sheets[0].print_titles, ElementsAre(XlsRange{1, 1, 3, 256}));
    EXPECT_THAT(sheets[1].print_area, ElementsAre(XlsRange{2, 3, 80, 9}));
    EXPECT_THAT(sheets[1].print_titles,
                ElementsAre(XlsRange{1, 3, 65536, 4}, XlsRange{2, 1, 2, 256}));
    EXPECT_THAT(sheets[2].print_titles, ElementsAre(XlsRange{1, 2, 65536, 3}));
    EXPECT_EQ(sheets[2].at(4, 5).text, "末页");
    // The only print area comes in the first Name record, ahead of the first sheet's titles. Its
    // last eight bytes are the arguments 1, 79, 2 and 8, low byte first.
    EXPECT_EQ(bodies(RecordId::Name).at(0),
              "20 00 00 01 0B 00 01 00 02 00 00 00 00 00 00 06 3B 01 00 01 00 4F 00 02 00 08 00");
    // The only cell of the last sheet, in row 4 and column 5, comes out without blank rows or
    // commas before it.
    expect_shown("汇总\n", workshop + "末页\n");
}

// A cell is locked unless told otherwise, so only the second one needs a call. The password is
// stored as a two-byte hash.
TEST_F(Applications, ReadAProtectedSheet) {
    keep_as("protected");
    put(1, 1, "锁定");
    put(1, 2, "可改").iuo_format.of_set_locked(false);
    sheet.of_protect("password");

    EXPECT_THAT(bodies(RecordId::Protect), ElementsAre("01 00"));
    EXPECT_THAT(bodies(RecordId::Password), ElementsAre("AF 83"));
    const auto result = read();
    EXPECT_TRUE(result.at(1, 1).format.locked);
    EXPECT_FALSE(result.at(1, 2).format.locked);
    expect_shown("锁定,可改\n");
}

// Four texts to a row fill 25,000 rows exactly, so the CSV ends with a line break.
TEST_F(Applications, ReadAHundredThousandDistinctTexts) {
    keep_as("texts");
    Texts texts;
    for (int i = 0; i < 100'000; ++i)
        texts.push_back("员工" + std::to_string(i));
    texts[500] = "𠮷田";
    // 5000 repeats of one plain character and one surrogate pair make 15,000 UTF-16 units, or
    // 30,000 bytes. That is too long for one record, so the text must be continued over several,
    // with no pair cut in two.
    texts[501] = replace_all(std::string(5000, '#'), "#", "长𠮷");
    std::string csv;
    for (int i = 0; i < std::ssize(texts); ++i) {
        put(i / 4 + 1, i % 4 + 1, texts[i]);
        csv += texts[i] + (i % 4 == 3 ? '\n' : ',');
    }

    // The reader's cells come ordered by row and then column, the order in which the texts were
    // put, so the lists can be compared directly.
    Texts read_back;
    for (const auto& [position, cell] : read().cells)
        read_back.push_back(cell.text);
    EXPECT_TRUE(read_back == texts);
    for (const auto& record : records())
        ASSERT_LE(record.size(), record_header_size + max_record_body);
    expect_shown(csv);
}

TEST_F(Applications, ReadAFileOfOverTenMegabytes) {
    // Beyond about 7 MB the container needs a second level in its allocation table.
    keep_as("large");
    std::string csv;
    for (int row = 1; row <= max_rows; ++row) {
        // The row number makes each note different. Equal texts are stored once, and the file
        // would stay far below the size wanted here.
        const auto note = zero_padded(row, 70) + "注";
        put(row, 1, std::to_string(row), CellKind::Number);
        put(row, 2, note);
        csv += std::to_string(row) + ',' + note + '\n';
    }

    EXPECT_GT(std::filesystem::file_size(file()), 10U << 20);
    const auto result = read();
    EXPECT_EQ(result.cells.size(), 2U * max_rows);
    EXPECT_EQ(result.at(max_rows, 1).number, max_rows);
    expect_shown(csv);
}

} // namespace
} // namespace velquist::xls
