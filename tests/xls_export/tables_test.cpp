/*
 * Checks the export of tables made from column lists, with titles, totals, hidden columns, code
 * lists, sparse columns and subtotals, and of a crosstab built by hand. Each test prepares a
 * definition, loads rows into a store and compares the exported cells with short notations: a
 * number is written with =, a date or time with @, and a plain text without a mark. Borders are
 * listed in the same way, a letter for each side that is drawn.
 */
#include "runtime/data/table.h"
#include "tests/xls_export/fixture.h"

namespace velquist::test {
namespace {

using Tables = ExportTest;

const std::string five_boxes = "LRTB|LRTB|LRTB|LRTB|LRTB";

DataStore wages() {
    Definition definition = make_table({
        .title = "2024年03月普通工资表",
        .columns = {text_column("bmmc", "部门"), text_column("empbh", "编号", 64),
                    text_column("empname", "姓名"), money_column("gz1", "基本工资").total(),
                    money_column("gz2", "备用").total().hidden(),
                    money_column("gz3", "奖金").total(), money_column("gz20", "实发工资").total()},
        .orientation = Orientation::Landscape,
    });
    // Set before the store is built from the definition. For -35.25 the result is red, for 450.1
    // black.
    definition.find_object("gz3")->color.expression = "if(gz3 < 0, rgb(255, 0, 0), 0)";
    // These texts are easy to damage: 0012 and 1e3 look like numbers, =王五 looks like a formula,
    // and 𠮷 needs two UTF-16 units. The null must give an empty cell, not a zero.
    return store_of(definition, {{"一车间", "0012", "张三", 3200, 1, 450.1_dec, 3650.1_dec},
                                 {"一车间", "0107", "李𠮷", 2980.5_dec, 1, -35.25_dec, 2945.25_dec},
                                 {"办公室", "1e3", "=王五", 4100, 1, null, 4100}});
}

TEST_F(Tables, TheWageTableKeepsItsTextsAmountsAndLooks) {
    DataStore source = wages();
    const XlsSheet sheet = exported(source);
    // The hidden column leaves neither a cell nor a total, and the null adds nothing to its sum:
    // 450.1 - 35.25 = 414.85.
    EXPECT_EQ(
        cells_of(sheet),
        (Texts{"2024年03月普通工资表", "部门|编号|姓名|基本工资|奖金|实发工资",
               "一车间|0012|张三|=3200|=450.1|=3650.1", "一车间|0107|李𠮷|=2980.5|=-35.25|=2945.25",
               "办公室|1e3|=王五|=4100||=4100", "合计|||=10280.5|=414.85|=10695.35"}));
    EXPECT_EQ(sheet.at(5, 3).type, XlsType::Text);
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 6}}));
    // Six rows of six boxes; the title in the first row has no borders.
    Texts borders(6, five_boxes + "|LRTB");
    borders[0] = "";
    EXPECT_EQ(borders_of(sheet), borders);

    EXPECT_EQ(sheet.at(1, 1).format.points, 16);
    EXPECT_EQ(sheet.at(2, 1).format.fill, 0xF2F2F2);
    EXPECT_EQ(sheet.at(6, 6).format.number_format, "#,##0.00");
    EXPECT_EQ(sheet.at(3, 5).format.color, 0x000000);
    EXPECT_EQ(sheet.at(4, 5).format.color, 0x0000FF);
    // The second column was given a width of 64, the first keeps the default, and the difference
    // must still show on the sheet.
    EXPECT_GT(sheet.columns.at(1).size, sheet.columns.at(2).size + 5);
    EXPECT_EQ(sheet.frozen_rows, 0);
}

TEST_F(Tables, AColumnHiddenLaterLeavesNoGapAndAnEmptyTableKeepsItsHeadings) {
    DataStore source = wages();
    source.set_visible("empbh", false);
    // Removes the rows but not the definition, so the title, the headings and the totals remain,
    // with sums of 0.
    source.reset();
    EXPECT_EQ(
        cells_of(exported(source)),
        (Texts{"2024年03月普通工资表", "部门|姓名|基本工资|奖金|实发工资", "合计||=0|=0|=0"}));
}

TEST_F(Tables, ValuesKeepTheirKindsButCodesShowTheirWords) {
    // The second row gives only its first value and the other cells stay empty. Its code word 02
    // must remain a text and not turn into the number 2.
    DataStore source = store_of(
        make_table({.columns = {integer_column("shift", "班次").codes({{1, "早班"}, {2, "02"}}),
                                date_column("day", "日期"), datetime_column("entered", "录入"),
                                typed_column("start", time_type, "开始", 80)}}),
        {{1, Date(2024, 3, 7), DateTime{{2024, 3, 7}, {18, 0}}, Time(6, 0)}, {2}});
    // Dates are day counts: 7 March 2024 is day 45358, 18:00 adds 0.75 of a day, and 6:00 alone is
    // 0.25.
    EXPECT_EQ(cells_of(exported(source)),
              (Texts{"班次|日期|录入|开始", "早班|@45358|@45358.75|@0.25", "02"}));
}

TEST_F(Tables, ASparseColumnShowsARepeatedValueOnceInOneBox) {
    Definition definition = make_table({
        .title = "计件明细",
        .columns = {text_column("bmmc", "部门"), text_column("empname", "姓名"),
                    text_column("gxmc", "工序"), money_column("je", "金额").total()},
    });
    definition.sparse = {"bmmc", "empname"};
    DataStore source = store_of(definition, {{"一车间", "张三", "裁剪", 120},
                                             {"一车间", "张三", "缝纫", 310},
                                             {"一车间", "李四", "缝纫", 280},
                                             {"二车间", "李四", "包装", 95},
                                             {"二车间", "李四", "检验", 60}});
    const XlsSheet sheet = exported(source, "export-sparse");
    // A value is left out only while the sparse columns to its left repeat as well. 李四 follows 李四
    // on row 6, but the department changes there, so the name is shown again.
    EXPECT_EQ(cells_of(sheet),
              (Texts{"计件明细", "部门|姓名|工序|金额", "一车间|张三|裁剪|=120", "||缝纫|=310",
                     "|李四|缝纫|=280", "二车间|李四|包装|=95", "||检验|=60", "合计|||=865"}));
    // A run of repeated values is one box made by omitting the borders inside it: the first cell
    // has no bottom, a middle one neither top nor bottom, the last one no top. No cells are
    // merged, so the title is the only merge.
    EXPECT_EQ(borders_of(sheet),
              (Texts{"", "LRTB|LRTB|LRTB|LRTB", "LRT-|LRT-|LRTB|LRTB", "LR--|LR-B|LRTB|LRTB",
                     "LR-B|LRTB|LRTB|LRTB", "LRT-|LRT-|LRTB|LRTB", "LR-B|LR-B|LRTB|LRTB",
                     "LRTB|LRTB|LRTB|LRTB"}));
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 4}}));
}

TEST_F(Tables, ASubtotalInterruptsASparseColumn) {
    Definition definition = make_table({
        .columns = {text_column("bmmc", "部门"), text_column("gxmc", "工序"),
                    money_column("je", "金额").total()},
        .subtotals_by = {"bmmc"},
    });
    definition.sparse = {"gxmc"};
    DataStore source =
        store_of(definition, {{"甲", "缝纫", 1}, {"甲", "缝纫", 2}, {"乙", "缝纫", 4}});
    // Row 1 holds the headings, rows 2 and 3 the first department, row 4 its subtotal and row 5
    // the next department.
    const XlsSheet sheet = exported(source);
    EXPECT_EQ(sheet.at(3, 2).text, "");
    EXPECT_EQ(sheet.at(3, 2).format.top.style, 0);
    // The box has to close above the subtotal, and the value is written again below it although it
    // has not changed.
    EXPECT_EQ(sheet.at(3, 2).format.bottom.style, 1);
    EXPECT_EQ(sheet.at(5, 2).text, "缝纫");
}

TEST_F(Tables, TheHeaderLevelsOfACrosstabStackUp) {
    const BandId top = crosstab_header_band(1), quarters = crosstab_header_band(2),
                 months = crosstab_header_band(3);
    const auto heading = [](std::string name, BandId band, int x, int width, std::string text) {
        return bold(text_at(name, band, {x, 0, width, 23}, text, Alignment::Center));
    };
    Definition definition{
        .columns = {{.name = "bmmc"}},
        .presentation = Presentation::Crosstab,
        .bands = {{top, 36}, {quarters, 24}, {months, 24}, {detail_band, 24}, {summary_band, 24}},
        .objects = {bold(text_at("report_title", foreground_layer, {0, 0, 499, 35},
                                 "部门工资交叉表", Alignment::Center),
                         14),
                    heading("q1_t", quarters, 100, 199, "第一季度"),
                    heading("q2_t", quarters, 300, 199, "第二季度"),
                    heading("bmmc_t", months, 0, 99, "部门"),
                    column_at("bmmc", detail_band, {0, 0, 99, 23}),
                    heading("total", summary_band, 0, 99, "合计")}};
    // Month 2 starts at x 100 and month 5 at 400, so the quarter headings, each 199 wide, cover
    // two months apiece. Columns are added in the order in which the rows give their values.
    for (int month = 2; month <= 5; ++month) {
        const std::string name = "m" + std::to_string(month);
        const Place place{(month - 1) * 100, 0, 99, 23};
        definition.columns.push_back({.name = name, .type = money_type});
        definition.objects.insert(
            definition.objects.end(),
            {heading(name + "_t", months, place.x, 99, std::to_string(month) + "月"),
             column_at(name, detail_band, place, "#,##0.00", Alignment::Right),
             compute_at(name + "_sum", summary_band, place, "sum(" + name + ")")});
    }
    DataStore source = store_of(
        definition, {{"一车间", 8200, 9100, 8750, 9300}, {"办公室", 4100, 4100, null, 4300}});

    const XlsSheet sheet = exported(source, "export-crosstab");
    EXPECT_EQ(cells_of(sheet),
              (Texts{"部门工资交叉表", "|第一季度||第二季度", "部门|2月|3月|4月|5月",
                     "一车间|=8200|=9100|=8750|=9300", "办公室|=4100|=4100||=4300",
                     "合计|=12300|=13200|=8750|=13600"}));
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 5}, {2, 2, 2, 3}, {2, 4, 2, 5}}));
    // None of the objects asks for a box, yet the table is boxed throughout, including the empty
    // corner cell in row 2.
    Texts borders(6, five_boxes);
    borders[0] = "";
    EXPECT_EQ(borders_of(sheet), borders);
    EXPECT_TRUE(source.definition().static_crosstab);
}

} // namespace
} // namespace velquist::test
