/*
 * Exports small layouts through the fixture, reads the sheet back and checks what arrives in
 * single cells: joined text, merges, indents, borders and formats. All tests but the last put
 * objects in a footer below three header objects, which fix the columns and take up row 1, so the
 * footer starts at row 2. The last one uses detail rows and gives nearly every property as an
 * expression.
 */
#include "tests/xls_export/fixture.h"

namespace velquist::test {
namespace {

class Cells : public ExportTest {
protected:
    /// Three columns, 100 pixels apart, and below them a footer of `objects`, which opens none.
    XlsSheet with_footer(std::vector<LayoutObject> objects, Color colour = transparent_color) {
        // These have no text, yet their edges at 0, 100 and 200 still set up the columns.
        for (const int x : {0, 100, 200})
            objects.push_back(text_at("h" + std::to_string(x), header_band, {x, 0, 99}, ""));
        // The null amount lets a test tell an empty number from a text.
        DataStore source = store_of(
            {.columns = {{.name = "je", .type = money_type}, {.name = "day", .type = date_type}},
             .bands = {{header_band, 24}, {footer_band, 80, colour}},
             .objects = std::move(objects)},
            {{null, Date(2026, 3, 5)}});
        return exported(source);
    }
};

TEST_F(Cells, ObjectsInOneCellAreJoinedAsTextUnderOneMerge) {
    // The label ends at 140 and the date starts at 141, both within the second column. They cannot
    // have separate cells there, so they share one from column 1 to 3.
    const XlsSheet sheet =
        with_footer({bold(text_at("label", footer_band, {0, 0, 140}, "\"日期\"")),
                     column_at("day", footer_band, {141, 0, 150}, "yyyy-mm-dd")});
    EXPECT_EQ(sheet.at(2, 1).text, "日期" + std::string(12, ' ') + "2026-03-05");
    EXPECT_EQ(sheet.at(2, 1).format.weight, 700);
    // The joined content is text, so the date's own format no longer applies; the date is already
    // written out in it.
    EXPECT_EQ(sheet.at(2, 1).format.number_format, "General");
    EXPECT_EQ(merges_of(sheet), (Merges{{2, 1, 2, 3}}));
}

TEST_F(Cells, AMergeNeverHidesAnotherObject) {
    // The first two objects share column 1. A merge around both would cover rows 2 to 3 and
    // columns 1 to 2, and so hide the third object at row 3, column 2. Only the tall one's range
    // is merged.
    const XlsSheet sheet = with_footer({text_at("tall", footer_band, {0, 0, 40, 60}, "甲"),
                                        text_at("wide", footer_band, {41, 0, 150}, "乙"),
                                        text_at("under", footer_band, {100, 30, 99}, "丙")});
    EXPECT_TRUE(sheet.at(2, 1).text.ends_with("乙"));
    EXPECT_EQ(sheet.at(3, 2).text, "丙");
    EXPECT_EQ(merges_of(sheet), (Merges{{2, 1, 3, 1}}));
}

TEST_F(Cells, AnIndentPadsTextButNeitherAnEmptyNumberNorADate) {
    const XlsSheet sheet = with_footer({text_at("note", footer_band, {40, 0, 50}, "注"),
                                        column_at("je", footer_band, {140, 0, 50}),
                                        column_at("day", footer_band, {240, 0, 50}, "yyyy-mm-dd")});
    // Padding would turn the number or the date into text, so only the note gets blanks. The null
    // amount stays an empty cell, and the date stays a day number.
    EXPECT_EQ(cells_of(sheet)[1], "    注||@46086");
}

TEST_F(Cells, ABoxOverSeveralCellsStaysClosedOnAColouredBand) {
    const XlsSheet sheet =
        with_footer({boxed(text_at("box", footer_band, {0, 0, 199}, "甲"))}, 0xF7EBDD);
    EXPECT_EQ(borders_of(sheet)[1], "LRTB|LRTB");
}

TEST_F(Cells, EveryPropertyMayChangeFromRowToRow) {
    // Each expression is evaluated for its own record, with amounts of -5, 0 and 7. At 0 the
    // amount is hidden, but the remark beside it keeps the row.
    LayoutObject amount = column_at("je", detail_band, {0, 0, 99});
    amount.visible.expression = "je <> 0";
    amount.format.expression = "if(je < 0, '0.0', '0.00')";
    amount.alignment.expression = "if(je < 0, 1, 2)";
    amount.font.face.expression = "if(je < 0, '黑体', '楷体')";
    // The two signs check that a height of -14 comes out as 14 points and 9 as 9.
    amount.font.height.expression = "if(je < 0, -14, 9)";
    amount.font.weight.expression = "if(je < 0, 700, 400)";
    amount.font.italic.expression = "je < 0";
    amount.color.expression = "if(je < 0, 255, 0)";
    amount.background.expression = "if(je < 0, 65535, 0)";
    LayoutObject remark = text_at("remark", detail_band, {100, 0, 99}, "");
    remark.text.expression = "if(je < 0, '欠', '余')";
    DataStore source = store_of({.columns = {{.name = "je", .type = money_type}},
                                 .bands = {{detail_band, 24}},
                                 .objects = {amount, remark}},
                                {{-5}, {0}, {7}});

    const XlsSheet sheet = exported(source);
    EXPECT_EQ(cells_of(sheet), (Texts{"=-5|欠", "|余", "=7|余"}));
    const auto looks = [&](int row) {
        const XlsFormat& f = sheet.at(row, 1).format;
        return std::tuple(f.number_format, f.h_align, f.font, f.points, f.weight, f.italic, f.color,
                          f.fill);
    };
    // Alignment 1 arrives as 3, the file format's code for right, while 2 means centred in both.
    // Colours hold red in the lowest byte, so 255 is red. A background of 0 gives no fill, whereas
    // a text colour of 0 is black.
    EXPECT_EQ(looks(1), std::tuple("0.0", 3, "黑体", 14, 700, true, 0x0000FF, 0x00FFFF));
    EXPECT_EQ(looks(3), std::tuple("0.00", 2, "楷体", 9, 400, false, 0x000000, no_color));
}

} // namespace
} // namespace velquist::test
