/*
 * Drives one sheet through its setters and compares the records it writes, byte for byte or as
 * read back. Settings are made first, because the first look at the records closes the file. The
 * tests cover the order of the records, the rounding and limits of sizes, how later settings
 * combine with earlier ones, and refused values, which must leave the sheet unchanged. The
 * password hash is checked on its own, without a workbook.
 */
#include "tests/xls_writer/fixture.h"

#include <cmath>

namespace velquist::xls {
namespace {

using Sheet = WorkbookTest;
using enum RecordId;

TEST_F(Sheet, WritesItsRecordsInOrder) {
    merge(1, 1, 1, 2, "a");
    put(2, 1, "1", CellKind::Number);
    sheet.of_set_row_height(0, 20);
    sheet.of_set_column_width(0, 10);
    sheet.of_add_row_break(1);
    sheet.of_add_column_break(1);
    sheet.of_protect("");
    sheet.of_set_zoom(150);
    sheet.of_freeze_panes(1, 0);

    std::vector<RecordId> ids;
    for (const auto& record : records()) {
        // Starting afresh at each Bof leaves only the last part of the stream, the sheet's own
        // records.
        if (id_of(record) == Bof)
            ids.clear();
        ids.push_back(id_of(record));
    }
    // Setup is qualified because ::testing::Test has a member of that name, which would hide the
    // enumerator here. The Blank after LabelSst is the cell covered by the merge.
    EXPECT_THAT(ids, ::testing::ElementsAreArray(
                         {Bof,       DefColWidth, ColInfo,     PrintHeaders, PrintGridlines,
                          GridSet,   WsBool,      HPageBreaks, VPageBreaks,  RecordId::Setup,
                          Protect,   Password,    Dimensions,  Row,          BottomMargin,
                          TopMargin, RightMargin, LeftMargin,  VCenter,      HCenter,
                          Footer,    Header,      Window2,     Scl,          LabelSst,
                          Blank,     Number,      MergedCells, Pane,         Selection,
                          Eof}));
}

TEST_F(Sheet, ConvertsWidthsAndHeightsWithinTheFormatsLimits) {
    int index = 0;
    // From 1 up, a width w becomes 256 * w + 184, so 2.25 gives 576 + 184 = 760. Negative widths
    // become 0, and large ones stop at 255 * 256 = 65280.
    for (const double width : {1.0, 2.25, 0.5, 0.0, -3.0, 1000.0})
        sheet.of_set_column_width(index++, width);
    index = 0;
    // Heights are rounded to quarter points, or 5 twentieths: 12.3 is 246 and becomes 245, 12.375
    // is 247.5 and becomes 250. The upper limit is 409.5 points, 8190 twentieths.
    for (const double height : {12.3, 12.375, 12.9, 0.125, -1.0, 4000.0})
        sheet.of_set_row_height(index++, height);

    const auto sizes = [](const std::map<int, XlsLine>& lines, int units) {
        std::vector<long> all;
        for (const auto& [number, line] : lines)
            all.push_back(std::lround(line.size * units));
        return all;
    };
    const auto result = read();
    EXPECT_THAT(sizes(result.columns, 256), ElementsAre(440, 760, 230, 0, 0, 65280));
    EXPECT_THAT(sizes(result.rows, 20), ElementsAre(245, 250, 260, 5, 0, 8190));
}

TEST_F(Sheet, GivesEachColumnItsLatestSetting) {
    n_xls_format money;
    money.of_set_num_format("0.000");
    money.of_set_bg_color(color::red);
    // Later calls cut single columns out of this range, which leaves 1 to 2 and 4, and the newest
    // setting is written first. Column 3 keeps the format and the hidden flag and changes only its
    // width: 12 * 256 + 184 = 0x0CB8.
    sheet.of_set_column_range(1, 5, 8.5, &money, true);
    sheet.of_set_column_width(3, 12);
    sheet.of_set_column_hidden(5, false);
    sheet.of_set_column_format(7, money);

    EXPECT_THAT(bodies(ColInfo),
                ElementsAre("07 00 07 00 26 09 11 00 00 00 00", "05 00 05 00 B8 08 11 00 00 00 00",
                            "03 00 03 00 B8 0C 11 00 01 00 00", "01 00 02 00 38 09 11 00 01 00 00",
                            "04 00 04 00 38 09 11 00 01 00 00"));
    EXPECT_EQ(read().columns.at(4).format.number_format, "0.000");
}

TEST_F(Sheet, RemembersWhatARowWasGiven) {
    n_xls_format bold;
    bold.of_set_bold(true);
    sheet.of_set_row_hidden(4, true);
    sheet.of_set_row_height(4, 12.3);
    sheet.of_set_row_format(4, bold);
    sheet.of_set_row_hidden(4, false);

    // Each call adds a Row record that repeats what earlier calls set. The format brings flag 80
    // and XF 17, turning 60 into E0; showing the row again takes away 20, which leaves C0.
    EXPECT_THAT(bodies(Row), ElementsAre("04 00 00 00 00 00 FF 00 00 00 00 00 60 01 0F 00",
                                         "04 00 00 00 00 00 F5 00 00 00 00 00 60 01 0F 00",
                                         "04 00 00 00 00 00 F6 00 00 00 00 00 E0 01 11 00",
                                         "04 00 00 00 00 00 F6 00 00 00 00 00 C0 01 11 00"));
}

TEST_F(Sheet, WritesItsPageSetup) {
    sheet.of_set_paper(9);
    sheet.of_set_landscape();
    sheet.of_set_print_scale(400);
    // Fitting leaves the scale of 400 in the Setup record and is switched on by 0x100 in WsBool,
    // where 04C1 becomes 05C1.
    sheet.of_fit_to_pages(1, 2);
    // Sets all four margins, so it has to come before the calls for single ones.
    sheet.of_set_margins(0.5);
    sheet.of_set_margin_top(2);
    sheet.of_set_margin_right(0.25);
    sheet.of_center_horizontally();
    sheet.of_set_header("工资", 0.25);
    sheet.of_set_footer(u"&P");
    sheet.of_hide_gridlines(0);
    sheet.of_set_print_headers(true);
    // Breaks are stored sorted and without repeats, and row 0 is dropped, so these four calls
    // leave two breaks, 3 and 5.
    for (const int row : {5, 3, 5, 0})
        sheet.of_add_row_break(row);
    sheet.of_add_column_break(4);

    const std::pair<RecordId, const char*> expected[] = {
        {RecordId::Setup, "09 00 90 01 01 00 01 00 02 00 00 00 58 02 58 02 "
                          "00 00 00 00 00 00 D0 3F 00 00 00 00 00 00 E0 3F 01 00"},
        {WsBool, "C1 05"},
        {LeftMargin, "00 00 00 00 00 00 E0 3F"},
        {RightMargin, "00 00 00 00 00 00 D0 3F"},
        {TopMargin, "00 00 00 00 00 00 00 40"},
        {BottomMargin, "00 00 00 00 00 00 E0 3F"},
        {HCenter, "01 00"},
        {VCenter, "00 00"},
        {Header, "02 00 01 E5 5D 44 8D"},
        {Footer, "02 00 01 26 00 50 00"},
        {PrintGridlines, "01 00"},
        {GridSet, "00 00"},
        {PrintHeaders, "01 00"},
        {HPageBreaks, "02 00 03 00 00 00 FF 00 05 00 00 00 FF 00"},
        {VPageBreaks, "01 00 04 00 00 00 FF FF"}};
    for (const auto& [id, body] : expected)
        EXPECT_THAT(bodies(id), ElementsAre(body));
}

TEST_F(Sheet, KeepsAsManyPageBreaksAsTheFormatHolds) {
    // Rows are added from the bottom up, yet the last page kept starts at 1027: the lowest breaks
    // survive, although they came last.
    for (int row = 3000; row > 0; --row)
        sheet.of_add_row_break(row);
    const auto starts = read().page_starts;
    ASSERT_EQ(starts.size(), 1026U);
    EXPECT_EQ(starts.back(), 1027);
}

TEST_F(Sheet, WritesItsView) {
    sheet.of_freeze_panes(3, 0, 3, 0);
    auto& split = *workbook.of_add_worksheet();
    split.of_freeze_panes(1, 1);
    // The split replaces the freeze, so this sheet has one Pane record and its Window2 lacks flag
    // 08. Hiding the gridlines removes 02 as well, which turns BE into B4.
    split.of_split_panes(10, 2, 5, 1);
    // The active cell stays at 5, 3 as given, while the range is put in order: rows 2 to 5,
    // columns 1 to 3.
    split.of_set_selection(5, 3, 2, 1);
    split.of_set_zoom(10);
    split.of_hide_gridlines(2);
    split.of_set_first_sheet();
    auto& active = *workbook.of_add_worksheet();
    active.of_freeze_panes(0, 2);
    active.of_set_selection_cell(7, 2);
    active.of_activate();

    EXPECT_THAT(bodies(Pane),
                ElementsAre("00 00 03 00 03 00 00 00 02 00", "69 02 C7 01 05 00 01 00 00 00",
                            "02 00 00 00 00 00 02 00 01 00"));
    EXPECT_THAT(bodies(Selection), ElementsAre("02 00 00 00 00 00 00 01 00 00 00 00 00 00 00",
                                               "00 05 00 03 00 00 00 01 00 02 00 05 00 01 03",
                                               "01 07 00 02 00 00 00 01 00 07 00 07 00 02 02"));
    using ::testing::StartsWith;
    EXPECT_THAT(bodies(Window2),
                ElementsAre(StartsWith("BE 04"), StartsWith("B4 04"), StartsWith("BE 06")));
    EXPECT_THAT(bodies(Scl), ElementsAre("0A 00 64 00"));
    EXPECT_THAT(bodies(Window1),
                ElementsAre("00 00 00 00 BC 25 72 15 38 00 02 00 01 00 01 00 58 02"));
}

TEST_F(Sheet, RefusesWhatTheFormatCannotHoldAndStaysAsItWas) {
    const std::string row = "Error: Row outside range: 0-65535";
    const std::string column = "Error: Column outside range: 0-255";
    // An accepted call yields an empty list and so fails its case. The braced list below runs its
    // calls from top to bottom, so each one collects only its own message.
    const auto refused = [this](int result) { return result == -1 ? take_messages() : Texts(); };
    const std::pair<Texts, std::string> cases[] = {
        {refused(sheet.of_set_row_height(65536, 10)), row},
        {refused(sheet.of_add_row_break(-1)), row},
        {refused(sheet.of_set_title_rows(0, 65536)), row},
        {refused(sheet.of_freeze_panes(1, 1, 65536)), row},
        {refused(sheet.of_set_column_width(256, 10)), column},
        {refused(sheet.of_set_column_range(0, 256, 10.0)), column},
        {refused(sheet.of_add_column_break(256)), column},
        {refused(sheet.of_set_title_columns(-1, 0)), column},
        {refused(sheet.of_set_print_area(0, 0, 0, 256)), column},
        {refused(sheet.of_set_selection_cell(0, 256)), column},
        {refused(sheet.of_set_zoom(401)), "Error: Zoom factor outside range: 10-400"},
        {refused(sheet.of_set_print_scale(9)), "Error: Print scale scale outside range: 10-400"},
        {refused(sheet.of_set_header(std::string(255, 'a'), 2)),
         "Error: Header string must be less than 255 characters"},
        {refused(sheet.of_set_footer(std::u16string(255, u'中'), 2)),
         "Error: Footer string must be less than 255 characters"}};
    for (const auto& [shown, expected] : cases)
        EXPECT_THAT(shown, ElementsAre(expected));

    // With no sheet added, this workbook is stored with one empty sheet, so equal records show
    // that the refused calls left no trace.
    n_xls_workbook untouched;
    untouched.of_open_file(folder.path() / "untouched.xls");
    untouched.of_close_file();
    EXPECT_EQ(records(), read_xls_records(folder.path() / "untouched.xls"));
}

TEST(Password, IsHashedFromItsCodePageBytes) {
    // Each byte is rotated left by its position within 15 bits, then the length and 0xCE4B are
    // mixed in. The bytes D6 D0 give 0x1AC ^ 0x340 ^ 2 ^ 0xCE4B = 0xCCA5. An empty password gives
    // 0, not 0xCE4B.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", 0},
        {"password", 0x83AF},
        {"abcdefghij", 0xFEF1},
        {"中", 0xD6U << 1 ^ 0xD0 << 2 ^ 2 ^ 0xCE4B},
        // Fifteen rotations of a byte with an even number of ones cancel out.
        {"ccccccccccccccccccccccccccccccc", 'c' << 1 ^ 31 ^ 0xCE4B}};
    for (const auto& [password, verifier] : cases)
        EXPECT_EQ(n_xls_worksheet::of_encode_password(password), verifier) << password;
}

} // namespace
} // namespace velquist::xls
