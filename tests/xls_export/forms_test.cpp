/*
 * Exports complete reports whose objects are placed freely or repeated across the page, and checks
 * content, merges, borders and sizes. The staff card spreads each record over three lines; it is
 * exported from pixels and then from each other unit, with the pixel sheet as the yardstick. The
 * last test sets three records side by side in one detail row and totals them in the summary.
 */
#include "tests/xls_export/fixture.h"

namespace velquist::test {
namespace {

using Forms = ExportTest;

// Objects start at 0, 80, 250 and 330, which gives four columns. The detail lines at 4, 29 and 54
// give three rows a record: with the header in row 1, the first card takes rows 2 to 4, the second
// rows 5 to 7, and the footer row 8. A new object off these positions would shift the cells that
// the tests expect.
Definition staff_card() {
    LayoutObject warning =
        text_at("warning", detail_band, {330, 54, 119}, "已透支", Alignment::Center);
    // Lies below the balance, in the address line, and so appears in column 4 of a card's third
    // row.
    warning.visible.expression = "balance < 0";
    warning.color = 0x0000FF;
    LayoutObject balance =
        column_at("balance", detail_band, {330, 29, 119}, "[currency]", Alignment::Right);
    balance.font.weight.expression = "if(balance < 0, 700, 400)";
    return {.columns = {{.name = "empname"},
                        {.name = "hired", .type = date_type},
                        {.name = "bmmc"},
                        {.name = "balance", .type = money_type},
                        {.name = "address"}},
            .bands = {{header_band, 40},
                      {detail_band,
                       80,
                       {transparent_color, "if(mod(getrow(), 2) = 0, rgb(235, 243, 250), 0)"}},
                      {footer_band, 24}},
            .objects = {bold(text_at("report_title", header_band, {0, 0, 449, 36}, "职工卡片",
                                     Alignment::Center),
                             16),
                        text_at("empname_t", detail_band, {0, 4, 79}, "姓名"),
                        boxed(column_at("empname", detail_band, {80, 4, 159})),
                        text_at("hired_t", detail_band, {250, 4, 79}, "入职日期"),
                        boxed(column_at("hired", detail_band, {330, 4, 119}, "yyyy-mm-dd")),
                        text_at("bmmc_t", detail_band, {0, 29, 79}, "部门"),
                        boxed(column_at("bmmc", detail_band, {80, 29, 159})),
                        text_at("balance_t", detail_band, {250, 29, 79}, "工资结存"),
                        boxed(balance), text_at("address_t", detail_band, {0, 54, 79}, "住址"),
                        boxed(column_at("address", detail_band, {80, 54, 249})), warning,
                        text_at("signed", footer_band, {0, 0, 239}, "制表：系统管理员")}};
}

DataStore staff_cards(Definition definition = staff_card()) {
    // The second record has a negative balance and no address, so that the warning, the bold
    // weight and an empty boxed field all occur once.
    return store_of(definition,
                    {{"张三", Date(2019, 7, 1), "一车间", 1250.5_dec, "城东区建设路18号"},
                     {"李四", Date(2023, 2, 13), "办公室", -300, null}});
}

TEST_F(Forms, AFreeFormKeepsItsArrangementAndItsPropertiesRowByRow) {
    DataStore source = staff_cards();
    const XlsSheet sheet = exported(source, "export-freeform");
    // Only the second card shows the warning. Its missing address leaves two empty cells in front,
    // which keep the warning in column 4.
    EXPECT_EQ(cells_of(sheet),
              (Texts{"职工卡片", "姓名|张三|入职日期|@43647", "部门|一车间|工资结存|=1250.5",
                     "住址|城东区建设路18号", "姓名|李四|入职日期|@44970",
                     "部门|办公室|工资结存|=-300", "住址|||已透支", "制表：系统管理员"}));
    // The address runs from 80 to 329 and so covers columns 2 and 3 in both cards, even where it
    // is empty. The footer text ends before 250 and takes two columns.
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 4}, {4, 2, 4, 3}, {7, 2, 7, 3}, {8, 1, 8, 2}}));
    EXPECT_EQ(borders_of(sheet), (Texts{"", "|LRTB||LRTB", "|LRTB||LRTB", "|LRTB|LRTB",
                                        "|LRTB||LRTB", "|LRTB||LRTB", "|LRTB|LRTB", ""}));
    EXPECT_EQ(sheet.at(3, 4).format.weight, 400);
    EXPECT_EQ(sheet.at(6, 4).format.weight, 700);
    EXPECT_EQ(sheet.at(4, 1).format.fill, no_color);
    // Row 7 belongs to record 2, which is even, so its band is coloured. With red in the lowest
    // byte, rgb(235, 243, 250) is 0xFAF3EB. For record 1 the expression gives 0, which means no
    // fill.
    EXPECT_EQ(sheet.at(7, 1).format.fill, 0xFAF3EB);
}

TEST_F(Forms, AllFourUnitsGiveTheSameSheet) {
    DataStore in_pixels = staff_cards();
    const XlsSheet expected = exported(in_pixels);
    for (const Units units : other_units) {
        DataStore source = staff_cards(in_units(staff_card(), units));
        const XlsSheet sheet = exported(source);
        // Names the unit in each failure reported up to the end of this pass; without it the three
        // units could not be told apart.
        SCOPED_TRACE(static_cast<int>(units));
        EXPECT_EQ(cells_of(sheet), cells_of(expected));
        EXPECT_EQ(merges_of(sheet), merges_of(expected));
        // Sizes match only nearly, since converting to another unit rounds each length up.
        EXPECT_NEAR(sheet.columns.at(2).size, expected.columns.at(2).size, 0.2);
        EXPECT_NEAR(sheet.rows.at(3).size, expected.rows.at(3).size, 1);
    }
}

TEST_F(Forms, AnNUpReportSetsItsRowsSideBySide) {
    Definition definition{
        .columns = {{.name = "empname"}, {.name = "pay", .type = money_type}},
        .bands = {{header_band, 60}, {detail_band, 24}, {summary_band, 24}},
        .objects = {bold(text_at("report_title", header_band, {0, 0, 509, 35}, "工资发放名单",
                                 Alignment::Center),
                         16),
                    bold(text_at("total_t", summary_band, {0, 0, 419}, "合计", Alignment::Center)),
                    bold(compute_at("total", summary_band, {420, 0, 89}, "sum(pay)"))},
        .rows_per_detail = 3};
    // A slot is 170 pixels wide: names at 0, 170 and 340, pay 80 further right. The last one ends
    // at 509, the width of the title.
    for (int slot = 1; slot <= 3; ++slot) {
        const auto add = [&](std::string column, int x, int width, std::string heading,
                             std::string format, Alignment alignment) {
            // The slot number keeps object names apart, while all three slots read the same data
            // column.
            const std::string name = column + std::to_string(slot);
            x += (slot - 1) * 170;
            LayoutObject cell = column_at(name, detail_band, {x, 0, width}, format, alignment);
            cell.column = column;
            // Selects which of the three records in a detail row this object shows.
            cell.row_in_detail = slot;
            definition.objects.push_back(cell);
            definition.objects.push_back(bold(
                text_at(name + "_t", header_band, {x, 36, width}, heading, Alignment::Center)));
        };
        add("empname", 0, 79, "姓名", "", Alignment::Left);
        add("pay", 80, 89, "实发", "#,##0.00", Alignment::Right);
    }
    // Seven records at three a row give 3 + 3 + 1, so the last row has two unused slots. The pay
    // adds up to 23800.
    DataStore source = store_of(definition, {{"张三", 3650},
                                             {"李四", 2945},
                                             {"王五", 4100},
                                             {"赵六", 3300},
                                             {"孙七", 2870},
                                             {"周八", 3920},
                                             {"吴九", 3015}});
    converter.of_set_frame(true);

    const XlsSheet sheet = exported(source, "export-nup");
    EXPECT_EQ(
        cells_of(sheet),
        (Texts{"工资发放名单", "姓名|实发|姓名|实发|姓名|实发", "张三|=3650|李四|=2945|王五|=4100",
               "赵六|=3300|孙七|=2870|周八|=3920", "吴九|=3015", "合计|||||=23800"}));
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 6}, {6, 1, 6, 5}}));
    // The frame runs from the column headings to the summary and also closes the cells of the
    // unused slots. Only the title row stays outside it.
    Texts borders(6, "LRTB|LRTB|LRTB|LRTB|LRTB|LRTB");
    borders[0] = "";
    EXPECT_EQ(borders_of(sheet), borders);
}

} // namespace
} // namespace velquist::test
