/*
 * Checks that a table drawn with separate line objects becomes a sheet with cell borders, merged
 * headings and correctly placed texts. One payroll definition serves most tests: it is exported as
 * it stands, converted to other units, and exported with a frame switched on. Its lines are drawn
 * in mixed directions and its texts do not touch them, so the layout has to be worked out from the
 * positions. A small definition of its own covers a line that has no row above it.
 */
#include "tests/xls_export/fixture.h"

namespace velquist::test {
namespace {

using Ruled = ExportTest;

// The low byte is red, so this is green 0x30 and blue 0x80 with no red.
constexpr Color navy = 0x803000;

LayoutObject rule(BandId band, int x1, int y1, int x2, int y2, Pen pen = {}) {
    return {.kind = ObjectKind::Line,
            .name = "l_" + std::to_string(x1) + "_" + std::to_string(y1) + band_name(band),
            .band = band,
            .x = x1,
            .y = y1,
            .x2 = x2,
            .y2 = y2,
            .pen = std::move(pen)};
}

/// A table drawn with lines alone, whose texts float in their cells as a designer leaves them.
Definition ruled_payroll() {
    const auto heading = [](std::string name, Place place, std::string text) {
        return bold(text_at(name + "_t", header_band, place, std::move(text), Alignment::Center));
    };
    const auto amount = [](std::string name, int x) {
        return column_at(std::move(name), detail_band, {x, 3, 80}, "#,##0.00", Alignment::Right);
    };
    // The heading for net stands at y 79, level with the lower headings, but no line crosses its
    // box at 76. It therefore belongs to a box two rows high and its text is expected in the upper
    // one, row 3.
    Definition definition{
        .columns = {{.name = "empname"},
                    {.name = "base", .type = money_type},
                    {.name = "bonus", .type = money_type},
                    {.name = "tax", .type = money_type}},
        .bands = {{header_band, 102}, {detail_band, 26}, {summary_band, 90}},
        .objects = {
            bold(text_at("report_title", header_band, {10, 0, 450, 28}, "工资汇总表",
                         Alignment::Center),
                 16),
            text_at("period", header_band, {12, 29, 170, 18}, "2026年3月"),
            text_at("unit", header_band, {375, 29, 80, 18}, "单位：元", Alignment::Right),
            heading("empname", {30, 66, 50}, "姓名"), heading("due", {150, 53, 80}, "应发"),
            heading("base", {110, 79, 70}, "基本工资"), heading("bonus", {200, 79, 70}, "奖金"),
            heading("tax", {290, 53, 70}, "代扣税"), heading("net", {380, 79, 70}, "实发"),
            column_at("empname", detail_band, {15, 3, 80}), amount("base", 105),
            amount("bonus", 195), amount("tax", 285),
            compute_at("net", detail_band, {375, 3, 80}, "base + bonus - tax"),
            bold(text_at("total_label", summary_band, {150, 3, 80}, "合计", Alignment::Center)),
            bold(compute_at("total", summary_band, {375, 3, 80}, "sum(base + bonus - tax)")),
            boxed(text_at("seal", summary_band, {285, 64, 168}, "财务专用章", Alignment::Center))}};

    const Pen heavy{.color = navy, .width = 2};
    std::vector<LayoutObject>& objects = definition.objects;
    // Six vertical lines enclose five columns. The one at 190 starts at 76 because the heading
    // above it spans 100 to 280, and the summary has only the lines at 10, 370 and 460, so the
    // total label gets one box across four columns.
    for (const int x : {10, 100, 190, 280, 370, 460}) {
        const Pen pen = x == 10 || x == 460 ? heavy : Pen{};
        objects.push_back(rule(header_band, x, x == 190 ? 76 : 50, x, 101, pen));
        // Drawn upwards, from 25 to 0, while the header lines run downwards; the direction must
        // not change the result.
        objects.push_back(rule(detail_band, x, 25, x, 0, pen));
        if (x == 10 || x >= 370)
            objects.push_back(rule(summary_band, x, 0, x, 25, pen));
    }
    // The short line at 76 splits only the box from 100 to 280 into two heading rows. The line at
    // 101 runs from right to left, again to show that direction does not matter.
    objects.insert(objects.end(),
                   {rule(header_band, 10, 50, 460, 50, heavy), rule(header_band, 100, 76, 280, 76),
                    rule(header_band, 460, 101, 10, 101),
                    rule(detail_band, 10, 25, 460, 25, {.style = PenStyle::Dash}),
                    rule(summary_band, 10, 25, 460, 25, heavy),
                    rule(summary_band, 10, 58, 460, 58, {.style = PenStyle::Dot})});
    return definition;
}

DataStore payroll_of(Definition definition) {
    return store_of(std::move(definition),
                    {{"张三", 3200, 450.5_dec, 0}, {"欧阳修文", 6800, 1200, 90}});
}

TEST_F(Ruled, LinesBecomeBordersAndHeadingsFillTheirBoxes) {
    DataStore source = payroll_of(ruled_payroll());
    const XlsSheet sheet = exported(source, "export-ruled");
    // Row 8 is the empty area between the summary lines at 25 and 58. It has no text, but it must
    // stay a row of its own so that both lines have a place. The total is 3650.5 + 7910 = 11560.5.
    EXPECT_EQ(cells_of(sheet),
              (Texts{"工资汇总表", "2026年3月||||单位：元", "姓名|应发||代扣税|实发",
                     "|基本工资|奖金", "张三|=3200|=450.5|=0|=3650.5",
                     "欧阳修文|=6800|=1200|=90|=7910", "合计||||=11560.5", "", "|||财务专用章"}));
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 6},
                                        {2, 1, 2, 2},
                                        {3, 1, 4, 1},
                                        {3, 2, 3, 3},
                                        {3, 4, 4, 4},
                                        {3, 5, 4, 5},
                                        {7, 1, 7, 4},
                                        {9, 4, 9, 5}}));
    // A line between two cells is kept once, as the left border of the cell to its right, so only
    // the last cell carries a right border as well. Likewise a horizontal line is the bottom
    // border of the row above it.
    const std::string under = "---B|---B|---B|---B|---B";
    const std::string cells = "L--B|L--B|L--B|L--B|LR-B";
    EXPECT_EQ(borders_of(sheet),
              (Texts{"", under, cells, cells, cells, cells, cells, under, "|||LRTB|LRTB"}));

    // The last cell of the second employee meets four pens: thin (1) at 370, heavy (2) in navy at
    // 460, and dashed (3) below. Dotted (4) is the line under the empty row 8.
    const XlsFormat& last_amount = sheet.at(6, 5).format;
    EXPECT_EQ(last_amount.left.style, 1);
    EXPECT_EQ(last_amount.right.style, 2);
    EXPECT_EQ(last_amount.right.color, navy);
    EXPECT_EQ(last_amount.bottom.style, 3);
    EXPECT_EQ(sheet.at(8, 1).format.bottom.style, 4);
}

TEST_F(Ruled, AllFourUnitsGiveTheSameTable) {
    DataStore in_pixels = payroll_of(ruled_payroll());
    const XlsSheet expected = exported(in_pixels);
    for (const Units units : other_units) {
        SCOPED_TRACE(static_cast<int>(units));
        DataStore source = payroll_of(in_units(ruled_payroll(), units));
        const XlsSheet sheet = exported(source);
        EXPECT_EQ(cells_of(sheet), cells_of(expected));
        EXPECT_EQ(merges_of(sheet), merges_of(expected));
        EXPECT_EQ(borders_of(sheet), borders_of(expected));
        EXPECT_EQ(sheet.at(6, 5).format.right.style, 2);
        // Positions are rounded when they are converted, so row sizes may differ by up to 1,
        // whereas texts, merges and borders must be equal.
        for (int row = 1; row <= sheet.row_count; ++row)
            EXPECT_NEAR(sheet.rows.at(row).size, expected.rows.at(row).size, 1) << row;
    }
}

/// The empty area between the summary's two lower lines keeps a row open, and nothing names it.
TEST_F(Ruled, AFrameWithoutNamedEndsRunsFromTheHeadingsToTheLastRow) {
    converter.of_set_frame_range(true, "", "");
    DataStore source = payroll_of(ruled_payroll());
    const Texts borders = borders_of(exported(source));
    const std::string framed = "LRTB|LRTB|LRTB|LRTB|LRTB|LRTB";
    EXPECT_EQ(borders.at(1), "---B|---B|---B|---B|---B");
    // Rows 3 to 9 make seven framed rows. Each has six cells here, one more than the five columns
    // between the lines, and the empty row 8 is framed too.
    EXPECT_EQ(Texts(borders.begin() + 2, borders.end()), Texts(7, framed));
}

TEST_F(Ruled, ALineAboveEveryObjectIsATopBorder) {
    // The line at y 2 lies above the texts at y 10, so there is no earlier row whose bottom border
    // could carry it.
    DataStore source = store_of(
        {.bands = {{header_band, 40}},
         .objects = {rule(header_band, 0, 2, 200, 2), text_at("a", header_band, {0, 10, 99}, "甲"),
                     text_at("b", header_band, {100, 10, 99}, "乙")}},
        {});
    EXPECT_EQ(borders_of(exported(source)), Texts{"--T-|--T-"});
}

} // namespace
} // namespace velquist::test
