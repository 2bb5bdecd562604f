/*
 * Puts values into cells and reads the saved workbook back, partly as cells and partly as raw
 * record bytes. The tests cover how a value's kind decides what is stored, which cells get a
 * record at all, how merged areas share a format, and the limits of the sheet and of a text. Cells
 * stay open to change until read() or bodies() looks at the file, so the order of put, release and
 * format calls matters. Calls count rows and columns from 1, records from 0.
 */
#include "tests/xls_writer/fixture.h"

namespace velquist::xls {
namespace {

using Cells = WorkbookTest;
using enum XlsType;

// A value that does not parse for its kind is kept as text, not lost: "12元", a number too large
// for a double, or the 30th of February. Blanks alone make a number or date cell blank, but a text
// of two blanks is kept. D drops the time and T drops the date. Day 0 is 1899-12-30, so 06:00 on
// the day before is -1 + 0.25 = -0.75. An unknown kind gives the number 0.
TEST_F(Cells, AreReadByTheirKind) {
    const struct {
        const char* kind;
        const char* value;
        XlsType type;
        double number = 0;
        const char* text = "";
    } cases[] = {
        {" s ", "张𠮷\r\n007", Text, 0, "张𠮷\n007"},
        {"S", "  ", Text, 0, "  "},
        {"S", "", Blank},
        {"N", " -1234.56 ", Number, -1234.56},
        {"N", "+.5", Number, 0.5},
        {"N", "   ", Blank},
        {"N", "12元", Text, 0, "12元"},
        {"N", "nan", Text, 0, "nan"},
        {"N", "1e999", Text, 0, "1e999"},
        {"D", "2005-01-01", Number, 38353},
        {"D", "2005-01-01 12:00:00", Number, 38353},
        {"D", "2005-02-30", Text, 0, "2005-02-30"},
        {"dt", "2005-01-01 12:00:00", Number, 38353.5},
        {"DT", "1899-12-29 06:00:00", Number, -0.75},
        {"DT", " ", Blank},
        {"T", "23:59:59", Number, 86399.0 / 86400},
        {"T", "2005-01-01 06:00:00", Number, 0.25},
        {"T", "25:00", Text, 0, "25:00"},
        {"X", "12", Number, 0},
    };
    int row = 0;
    for (const auto& each : cases)
        put(++row, 1, each.value, cell_kind(each.kind));

    const auto result = read();
    row = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.kind) + ": " + each.value);
        const auto& cell = result.at(++row, 1);
        EXPECT_EQ(cell.type, each.type);
        EXPECT_EQ(cell.number, each.number);
        EXPECT_EQ(cell.text, each.text);
    }
}

// of_find_cell only looks: it gives null for a cell that was released, never handed out or outside
// the sheet, and creates none. The reference from put stays valid while other cells come and go,
// and the border set through it last still reaches the file. The released cells must not widen the
// recorded area, which is row 2 up to 3 and column 1 up to 2, ends excluded.
TEST_F(Cells, AreWrittenOnlyWhenHandedOutAndAsTheyAreAtTheEnd) {
    auto& first = put(3, 2, "甲");
    put(3, 200, "released");
    put(900, 1, "released");
    sheet.of_release_cell(3, 200);
    sheet.of_release_cell(900, 1);
    EXPECT_EQ(sheet.of_find_cell(3, 2), &first);
    for (const auto& [row, column] :
         {std::pair{3, 1}, {3, 200}, {3, 201}, {2, 1}, {901, 1}, {0, 0}})
        EXPECT_EQ(sheet.of_find_cell(row, column), nullptr);
    first.iuo_format.ii_border_top = line_style::thick;

    const auto result = read();
    EXPECT_EQ(result.cells.size(), 1U);
    EXPECT_EQ(result.at(3, 2).format.top.style, line_style::thick);
    EXPECT_THAT(bodies(RecordId::Dimensions),
                ElementsAre("02 00 00 00 03 00 00 00 01 00 02 00 00 00"));
}

// Row 65536 and column 256 are the last, and one step past either end throws, for a merge as well
// as for a single cell. The recorded area excludes its end, so the last row is stored as 65536,
// which no longer fits in 16 bits.
TEST_F(Cells, ReachTheLastCornerOfTheSheetAndNoFurther) {
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {65537, 1}, {1, 257}}) {
        EXPECT_THROW(sheet.of_get_cell(row, column), RuntimeError);
        EXPECT_THROW(sheet.of_merge_range(1, 1, row, column), RuntimeError);
    }
    merge(65535, 255, 65536, 256, "角");

    const auto result = read();
    EXPECT_EQ(result.at(65535, 255).text, "角");
    EXPECT_THAT(result.merges, ElementsAre(XlsRange{65535, 255, 65536, 256}));
    EXPECT_THAT(bodies(RecordId::Dimensions),
                ElementsAre("FE FF 00 00 00 00 01 00 FE 00 00 01 00 00"));
}

// All four cells carry the same format index, 11 00. It combines the anchor's left and top borders
// with the right and bottom ones of the far corner: medium 2 and none 0, then thick 5 twice in
// red. The corner's own left and top borders are not used. The covered text is dropped, leaving
// one text record and three blanks.
TEST_F(Cells, OfAnAreaShareTheAnchorsFormatWithTheCornersFarBorders) {
    merge(1, 2, 2, 3, "合计").iuo_format.of_set_left(line_style::medium);
    put(2, 2, "covered");
    auto& corner = sheet.of_get_cell(2, 3).iuo_format;
    corner.of_set_border(line_style::thick);
    corner.of_set_border_color(color::red);

    const auto result = read();
    EXPECT_EQ(result.at(1, 2).text, "合计");
    EXPECT_THAT(bodies(RecordId::Blank),
                ElementsAre("00 00 02 00 11 00", "01 00 01 00 11 00", "01 00 02 00 11 00"));
    EXPECT_THAT(bodies(RecordId::LabelSst), ElementsAre("00 00 01 00 11 00 00 00 00 00"));
    const auto format = result.at(1, 2).format;
    EXPECT_THAT((std::array{format.left.style, format.top.style, format.right.style,
                            format.bottom.style, format.right.color, format.bottom.color}),
                ElementsAre(2, 0, 5, 5, 0x0000FF, 0x0000FF));
}

// The earlier of two overlapping ranges wins, and an identical one is added once. A range left out
// hides nothing: (3,1) and (5,3) lie only in such ranges and keep their texts. Corners given in
// reverse are put in order, so 4 to 2 becomes 2 to 4. The two blanks are the covered cells (2,3)
// and (5,2).
TEST_F(Cells, UnderARangeThatWasLeftOutKeepTheirValues) {
    merge(2, 2, 2, 3, "kept");
    merge(2, 2, 2, 3, "kept");
    merge(1, 1, 3, 2, "crosses");
    put(3, 1, "under the crossing one");
    merge(5, 1, 5, 2, "short");
    merge(5, 1, 5, 3, "longer");
    put(5, 3, "under the longer one");
    sheet.of_merge_range(4, 4, 2, 4);

    const auto result = read();
    EXPECT_THAT(result.merges,
                ElementsAre(XlsRange{2, 2, 2, 3}, XlsRange{5, 1, 5, 2}, XlsRange{2, 4, 4, 4}));
    EXPECT_EQ(result.at(1, 1).text, "crosses");
    EXPECT_EQ(result.at(2, 2).text, "kept");
    EXPECT_EQ(result.at(3, 1).text, "under the crossing one");
    EXPECT_EQ(result.at(5, 3).text, "under the longer one");
    EXPECT_EQ(bodies(RecordId::Blank).size(), 2U);
}

// The limit of 32767 counts UTF-16 units. In the second text, 32766 letters and a surrogate pair
// make 32768, and cutting one unit would leave half a character, so the whole pair goes.
TEST_F(Cells, HoldTheLongestTextButNotHalfACharacter) {
    const std::string longest(32767, 'x');
    put(1, 1, longest + "y");
    put(2, 1, longest.substr(1) + "𠮷");

    const auto result = read();
    EXPECT_TRUE(result.at(1, 1).text == longest);
    EXPECT_TRUE(result.at(2, 1).text == longest.substr(1));
}

} // namespace
} // namespace velquist::xls
