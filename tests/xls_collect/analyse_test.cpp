/*
 * Checks how of_analyse() turns a report definition into the tables of objects, lines, bands and
 * nested reports from which a sheet is laid out. The helpers build small definitions. The
 * fixture's analyse() puts one into a DataStore, loads two rows and analyses it with the second as
 * the current row. Options set in a test stay in force for its later calls to analyse().
 */
#include "runtime/core/message_box.h"
#include "runtime/data/data_store.h"
#include "runtime/data/registry.h"
#include "tests/support/testing.h"
#include "xls/convert/collect/analyse.h"
#include "xls/writer/colors.h"
#include "xls/writer/workbook.h"

#include <algorithm>

namespace velquist::xls {
namespace {

using Texts = std::vector<std::string>;

LayoutObject placed(ObjectKind kind, std::string name, BandId band, int x, int y, int width = 90) {
    return {.kind = kind, .name = name, .band = band, .x = x, .y = y, .width = width, .height = 20};
}

LayoutObject label(std::string name, BandId band, int x, int y = 0, int width = 90) {
    return placed(ObjectKind::Text, std::move(name), band, x, y, width);
}

LayoutObject control(std::string name, BandId band, int x, int y, std::string definition) {
    LayoutObject object = placed(ObjectKind::Report, std::move(name), band, x, y, 200);
    object.data_object = std::move(definition);
    return object;
}

LayoutObject rule(std::string name, int y) {
    // A horizontal line in the header, from x 0 to 90.
    return {.kind = ObjectKind::Line, .name = name, .band = header_band, .y = y, .x2 = 90, .y2 = y};
}

LayoutObject hidden(LayoutObject object, std::string unless = "") {
    // Hidden by its fixed value; an expression in `unless` can still show it for the current row.
    object.visible = {false, std::move(unless)};
    return object;
}

Definition report(std::vector<LayoutObject> objects) {
    // The footer is just 10 high, less than the 20 of the labels put into it.
    return {
        .columns = {{.name = "pay", .type = money_type}},
        .bands = {{header_band, 100}, {detail_band, 100}, {summary_band, 100}, {footer_band, 10}},
        .objects = std::move(objects)};
}

template <class Row>
Texts names_in(const std::vector<Row>& table) {
    Texts names;
    for (const Row& row : table)
        if (!row.name.empty())
            names.push_back(row.name);
    return names;
}

template <class Row>
const Row& named(const std::vector<Row>& table, std::string_view name) {
    // For a missing name the index equals the size, so at() throws instead of reading past the
    // end.
    return table.at(std::ranges::find(table, name, &Row::name) - table.begin());
}

class Analyse : public ::testing::Test {
protected:
    Analysis analyse(Definition definition) {
        source.set_definition(std::move(definition));
        // Row 2 is analysed, so pay is 70. The 40 in row 1 makes a mix-up show: pay * 2 would give
        // 80 instead of 140.
        source.load_row({40});
        source.load_row({70});
        return of_analyse(source, 2, options, colors);
    }

    DataStore source;
    ExportOptions options;
    // Must be declared before colors, which is constructed from it.
    n_xls_workbook workbook;
    n_dwr_colors colors{workbook};
};

TEST_F(Analyse, TakesOnlyWhatCanBeSeenInABand) {
    LayoutObject tagged = rule("tagged", 30);
    tagged.tag = "screen";
    // The spaces around the tag must not keep it from matching.
    options.is_skip_tag = " screen ";
    // Of two objects with one name the first is taken. With a band height of 100, y 100 is still
    // inside and 101 is not. at_times is shown because 70 > 50.
    const Analysis analysis = analyse(report({
        label("kept", header_band, 0),
        label("kept", header_band, 300),
        label("at_the_edge", header_band, 100, 100),
        label("below_the_edge", header_band, 100, 101),
        label("in_a_flat_band", footer_band, 0),
        label("behind", background_layer, 0),
        label("in_front", foreground_layer, 200),
        label("sys_back", foreground_layer, 0),
        label("sys_lastcol", detail_band, 0),
        hidden(label("hidden", detail_band, 0)),
        hidden(label("at_times", detail_band, 0), "pay > 50"),
        placed(ObjectKind::Bitmap, "picture", detail_band, 100, 0),
        placed(ObjectKind::Compute, "without_expression", detail_band, 100, 0),
        rule("line", 25),
        hidden(rule("hidden_line", 28)),
        tagged,
    }));
    EXPECT_EQ(names_in(analysis.ids_objects),
              (Texts{"kept", "at_the_edge", "in_front", "at_times"}));
    // An object of the foreground layer has no band of its own and is put into the header.
    EXPECT_EQ(named(analysis.ids_objects, "in_front").band, "header");
    EXPECT_EQ(names_in(analysis.ids_lines), Texts{"line"});
    EXPECT_FALSE(analysis.ib_frame);
}

TEST_F(Analyse, AHiddenGridColumnHidesWhatStandsOverIt) {
    Definition definition = report({
        label("before", header_band, 100, 0, 300),
        hidden(placed(ObjectKind::Column, "pay", detail_band, 100, 0, 300)),
        label("after", summary_band, 150, 0, 100),
        label("overhanging", summary_band, 90, 30, 200),
    });
    EXPECT_EQ(names_in(analyse(definition).ids_objects), (Texts{"before", "after", "overhanging"}));

    // In a grid the hidden column covers x 100 to 400. "before" (100 to 400) and "after" (150 to
    // 250) lie within it and go too, while "overhanging" starts at 90 and stays.
    definition.presentation = Presentation::Grid;
    EXPECT_EQ(names_in(analyse(definition).ids_objects), Texts{"overhanging"});
    // The hiding is also written to the source itself.
    EXPECT_EQ(source.describe("before.visible"), "0");
}

TEST_F(Analyse, GeometryIsThatOfTheCurrentRowAndColoursTakeThePaletteInOrder) {
    LayoutObject bar = label("bar", detail_band, 0);
    bar.width = {5, "pay * 2"};
    bar.color = 0x112233;
    bar.background = 0x445566;
    bar.font.height = -12;
    LayoutObject dark = label("dark", detail_band, 200);
    dark.color = {0x778899, "pay"};
    dark.background = black_color;
    dark.font.height = 0;
    Definition definition = report({bar, dark});
    definition.bands[1].color = 0xAABBCC;

    const Analysis analysis = analyse(definition);
    const auto facts = [](const ObjectRow& row) {
        return std::vector<Length>{row.width, row.fontsize, row.fontcolor, row.bgcolor};
    };
    // Palette places are handed out from 63 downwards: the band comes first, then bar's text with
    // 62 and its background with 61.
    EXPECT_EQ(analysis.ids_bands[1].color, 63);
    // The width is 70 * 2 = 140 rather than the fixed 5, and the font height of -12 counts as 12.
    EXPECT_EQ(facts(analysis.ids_objects[0]), (std::vector<Length>{140, 12, 62, 61}));
    // dark uses no palette place: its text colour, which has an expression, comes out as 0 and its
    // black background as no_colour. A font height of 0 becomes 9.
    EXPECT_EQ(facts(analysis.ids_objects[1]), (std::vector<Length>{90, 9, 0, no_colour}));
}

TEST_F(Analyse, ATitleRowStretchesHeadingsOverTheHeader) {
    const Definition definition = report({
        label("report_title", header_band, 0, 0, 390),
        label("name_t", header_band, 0, 50),
        label("income_t", header_band, 100, 25, 190),
        label("base_t", header_band, 100, 50),
        label("bonus_t", header_band, 200, 50),
        label("net_t", header_band, 300, 50),
    });
    const auto rows_of_objects = [](const Analysis& analysis) {
        Texts spans;
        for (const ObjectRow& row : analysis.ids_objects)
            spans.push_back(std::to_string(row.startrow) + "-" + std::to_string(row.endrow));
        return spans;
    };
    // The three heights 0, 25 and 50 become rows 1, 2 and 3.
    const Texts as_placed{"1-1", "3-3", "2-2", "3-3", "3-3", "3-3"};
    EXPECT_EQ(rows_of_objects(analyse(definition)), as_placed);

    options.ib_title_row = true;
    const Analysis from_first_heading = analyse(definition);
    // Headings begin at row 2 with income_t. It spans x 100 to 290, above base_t and bonus_t, so
    // these stay in row 3. Nothing stands over name_t and net_t in row 2, and they stretch up into
    // it.
    EXPECT_EQ(rows_of_objects(from_first_heading),
              (Texts{"1-1", "2-3", "2-2", "3-3", "3-3", "2-3"}));
    EXPECT_EQ(from_first_heading.il_frame_first_row, 2);

    // With base_t named, the headings begin at its row 3, which leaves no row to stretch into.
    options.is_title_object = " base_t ";
    const Analysis from_named = analyse(definition);
    EXPECT_EQ(rows_of_objects(from_named), as_placed);
    EXPECT_EQ(from_named.il_frame_first_row, 3);
}

TEST_F(Analyse, NestedReportsAreShiftedToTheirControlsAndGivenStartRows) {
    // The controls are 200 wide, so a label at 201 lies outside them. "deeper" names d_lines
    // itself; following it would never end, and the results show one level only.
    Definition lines = report({placed(ObjectKind::Column, "pay", detail_band, 10, 5),
                               label("out_of_reach", detail_band, 201),
                               control("deeper", detail_band, 0, 30, "d_lines"), rule("line", 25)});
    lines.name = "d_lines";
    lines.sparse = {"pay"};
    register_definition(lines);
    const Analysis analysis = analyse(report({
        label("caption", detail_band, 0),
        control("below", detail_band, 0, 50, "d_lines"),
        control("right", detail_band, 300, 30, "d_lines"),
        control("left", detail_band, 0, 30, "d_lines"),
        control("other_band", summary_band, 0, 80, "d_lines"),
    }));

    std::vector<std::pair<std::string, int>> starts;
    for (const ReportRow& row : analysis.ids_reports)
        starts.emplace_back(row.name, row.startrow);
    // Reports are listed by band, then from top to bottom and left to right, not as defined.
    // "below" stands under two others in its band and gets -1 instead of a row.
    EXPECT_EQ(starts,
              (decltype(starts){{"left", 2}, {"right", 2}, {"below", -1}, {"other_band", 2}}));
    EXPECT_EQ(names_in(analysis.ids_objects), Texts{"caption"});
    // One column for each of the four controls; this must hold before the second is looked at.
    ASSERT_EQ(names_in(analysis.ids_nested_objects), Texts(4, "pay"));
    const ObjectRow& pay = analysis.ids_nested_objects[1];
    // The control's position is added to that of the object: 300 + 10 = 310 and 30 + 5 = 35.
    EXPECT_EQ(std::tie(pay.reportname, pay.x, pay.y, pay.sparse),
              std::tuple("right", 310, 35, true));
    // The line is shifted likewise: 300 + 90 = 390 and 30 + 25 = 55.
    EXPECT_EQ(std::tie(analysis.ids_lines[1].x2, analysis.ids_lines[1].y1), std::tuple(390, 55));
}

TEST_F(Analyse, ANestedReportOfOtherUnitsOrKindIsLeftOut) {
    register_definition({.name = "d_inches", .units = Units::ThousandthsOfInch});
    register_definition({.name = "d_labels", .presentation = Presentation::Label});
    Texts shown;
    // Records each box and answers at once, so that the analysis does not wait for a user.
    const auto boxes = message_box_seam.replace([&](const MessageBox& box) {
        shown.push_back(box.title + box.text);
        return 1;
    });
    const Analysis analysis = analyse(report({control("inches", detail_band, 0, 0, "d_inches"),
                                              control("labels", detail_band, 0, 30, "d_labels"),
                                              label("later", summary_band, 0)}));
    // Different units are reported, whereas the label report is left out without a message. In
    // neither case does the analysis stop, for "later" is still found.
    EXPECT_EQ(shown, Texts{"错误提示当前报表的子数据窗口或嵌套数据窗口的计量单位不一致!\r\n\r\n"
                           "对象名称：:inches\r\n报表的计量类型：1\r\n对象的计量类型：2"});
    EXPECT_EQ(names_in(analysis.ids_reports), Texts{});
    EXPECT_EQ(names_in(analysis.ids_objects), Texts{"later"});
}

} // namespace
} // namespace velquist::xls
