/*
 * Checks how reports placed inside another report come out on one sheet: side by side within a
 * detail row, and stacked in a composite. The fixture registers the inner definitions by name up
 * front, because the placed objects refer to them only through that name. Each test then builds
 * the outer store, loads rows into the stores of the inner reports, exports, and compares texts
 * and, in the first test, merges, borders, colors and row sizes.
 */
#include "runtime/data/registry.h"
#include "tests/xls_export/fixture.h"

namespace velquist::test {
namespace {

using Rows = std::vector<std::vector<Value>>;

LayoutObject report_at(std::string name, BandId band, Place place, std::string definition) {
    return {.kind = ObjectKind::Report,
            .name = std::move(name),
            .band = band,
            .x = place.x,
            .y = place.y,
            .width = place.width,
            .height = place.height,
            .data_object = std::move(definition)};
}

/// Items and amounts under a heading, with a total.
Definition item_list(std::string name, std::string heading) {
    LayoutObject amount =
        boxed(column_at("je", detail_band, {100, 0, 89}, "#,##0.00", Alignment::Right));
    // The low byte of a color is red: 1460.5 gives 255, found on the sheet as 0x0000FF, while 820
    // gives 0 and stays black.
    amount.color.expression = "if(je >= 1000, 255, 0)";
    return {.name = std::move(name),
            .columns = {{.name = "item"}, {.name = "je", .type = money_type}},
            .bands = {{header_band, 28, 0xF7EBDD}, {detail_band, 22}, {summary_band, 24}},
            .objects = {
                boxed(bold(text_at("item_t", header_band, {0, 0, 99}, std::move(heading)))),
                boxed(bold(text_at("je_t", header_band, {100, 0, 89}, "金额", Alignment::Right))),
                boxed(column_at("item", detail_band, {0, 0, 99})), amount,
                boxed(text_at("sum_t", summary_band, {0, 0, 99}, "小计")),
                boxed(compute_at("je_sum", summary_band, {100, 0, 89}, "sum(je)"))}};
}

void fill(DataStore& store, const Rows& rows) {
    for (const std::vector<Value>& row : rows)
        store.load_row(row);
}

class Nested : public ExportTest {
protected:
    Nested() {
        register_definition(item_list("dw_pieces", "计件工序"));
        register_definition(item_list("dw_advances", "预支日期"));
    }
};

TEST_F(Nested, EveryRowShowsItsOwnReportsSideBySide) {
    DataStore source =
        store_of({.columns = {{.name = "empname"}, {.name = "bmmc"}},
                  .bands = {{header_band, 40}, {detail_band, 110}, {footer_band, 24}},
                  .objects = {bold(text_at("report_title", header_band, {0, 0, 409, 36},
                                           "计件与预支明细", Alignment::Center),
                                   16),
                              bold(column_at("empname", detail_band, {0, 8, 99})),
                              column_at("bmmc", detail_band, {100, 8, 89}),
                              report_at("pieces", detail_band, {0, 32, 190, 70}, "dw_pieces"),
                              report_at("advances", detail_band, {220, 32, 190, 70}, "dw_advances"),
                              text_at("signed", footer_band, {0, 0, 189}, "制表：系统管理员")}},
                 {{"张三", "一车间"}, {"李四", "二车间"}});
    // Inner rows belong to one outer row, counted from 1. Row 2 gets no advances, so that report
    // still shows its headings and a total of 0.
    fill(source.nested_report("pieces", 1), {{"裁剪", 820}, {"缝纫", 1460.5_dec}, {"包装", 310}});
    fill(source.nested_report("advances", 1), {{"3月5日", 500}});
    fill(source.nested_report("pieces", 2), {{"熨烫", 1980}});

    const XlsSheet sheet = exported(source, "export-nested");
    // The two reports share sheet rows until the shorter one ends: the single advance is followed
    // at once by its total, beside the second piece. Rows 7 and 8 then hold the longer report
    // alone, with the total 820 + 1460.5 + 310 = 2590.5.
    EXPECT_EQ(cells_of(sheet),
              (Texts{"计件与预支明细", "张三|一车间", "", "计件工序|金额|预支日期|金额",
                     "裁剪|=820|3月5日|=500", "缝纫|=1460.5|小计|=500", "包装|=310", "小计|=2590.5",
                     "李四|二车间", "", "计件工序|金额|预支日期|金额", "熨烫|=1980|小计|=0",
                     "小计|=1980", "制表：系统管理员"}));
    // A merge reads first row, first column, last row, last column. The footer text is 189 wide
    // and so stops before the second report at 220, which leaves it two columns.
    EXPECT_EQ(merges_of(sheet), (Merges{{1, 1, 1, 4}, {14, 1, 14, 2}}));
    const std::string both = "LRTB|LRTB|LRTB|LRTB";
    const std::string left = "LRTB|LRTB";
    EXPECT_EQ(borders_of(sheet),
              (Texts{"", "", "", both, both, both, left, left, "", "", both, both, left, ""}));
    EXPECT_EQ(sheet.at(4, 4).format.fill, 0xF7EBDD);
    EXPECT_EQ(sheet.at(5, 2).format.color, 0x000000);
    EXPECT_EQ(sheet.at(6, 2).format.color, 0x0000FF);
    // Row 2 runs from the top of the band to the reports at y 32, so its size is 32 * 4 / 4.9,
    // about 26.1.
    EXPECT_NEAR(sheet.rows.at(2).size, 32 * 4 / 4.9, 0.25)
        << "the room of the controls is not added";
    EXPECT_NEAR(sheet.rows.at(4).size, 28 * 4 / 4.9, 0.25);
}

TEST_F(Nested, ACompositeStacksItsReportsWithTheirSubtotalsInnermostFirst) {
    register_definition(
        {.name = "dw_teams",
         .columns = {{.name = "bmmc"}, {.name = "team"}, {.name = "je", .type = money_type}},
         .groups = {{{"bmmc"}}, {{"team"}}},
         .presentation = Presentation::Grid,
         .bands = {{detail_band, 22}, {group_trailer_band(2), 22}, {group_trailer_band(1), 22}},
         .objects = {
             column_at("team", detail_band, {0, 0, 99}), column_at("je", detail_band, {100, 0, 89}),
             compute_at("by_team", group_trailer_band(2), {100, 0, 89}, "sum(je for group 2)"),
             compute_at("by_shop", group_trailer_band(1), {0, 0, 99}, "sum(je for group 1)")}});
    // The lower report is listed first on purpose: the y positions 0 and 100 decide the order on
    // the sheet, not the order of the objects.
    DataStore source =
        store_of({.presentation = Presentation::Composite,
                  .bands = {{detail_band, 200}},
                  .objects = {report_at("below", detail_band, {0, 100, 190, 90}, "dw_pieces"),
                              report_at("above", detail_band, {0, 0, 190, 90}, "dw_teams")}},
                 {{}});
    fill(source.get_child("above"),
         {{"一车间", "甲", 1}, {"一车间", "乙", 2}, {"二车间", "丙", 4}});
    fill(source.get_child("below"), {{"裁剪", 8}});
    // Team totals sit in the second column and shop totals in the first, as their x positions ask.
    // The first shop closes with 1, 2 and then 1 + 2 = 3; the second has one team, so 4 appears as
    // the row, the team total and the shop total.
    EXPECT_EQ(cells_of(exported(source)),
              (Texts{"", "甲|=1", "|=1", "乙|=2", "|=2", "=3", "丙|=4", "|=4", "=4",
                     "计件工序|金额", "裁剪|=8", "小计|=8"}));
}

} // namespace
} // namespace velquist::test
