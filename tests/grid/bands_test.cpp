/*
 * Checks band layouts on screen and on paper: which object the pointer hits, how bands are divided
 * into pages, and what ends up in a printed PDF. The pagination test calls paginate directly on
 * ten-unit bands and compares a compact outline. The printing tests build a wage list, queue
 * answers for the dialogs, print, and read the file back. Those answers must be set before the
 * call that opens the dialog, and a chosen print set-up carries over to later prints within a
 * test.
 */
#include "runtime/core/text.h"
#include "runtime/ui/bands/band_flow.h"
#include "runtime/ui/bands/board_widget.h"
#include "tests/grid/grid_test.h"
#include "tests/support/folders.h"
#include "tests/support/gui/pdf_reader.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using Board = GridTest;
using Printing = GridTest;

TEST_F(Board, ReportsTheFrontmostVisibleObjectUnderThePointer) {
    // Objects are squares starting at y 10, so size and x alone decide what overlaps: r_1 spans x
    // 120 to 230 and t_1, listed after it, covers 130 to 220 on top.
    const auto object = [](ObjectKind kind, std::string name, int x, int size) {
        return LayoutObject{.kind = kind,
                            .name = name,
                            .x = x,
                            .y = 10,
                            .width = size,
                            .height = size,
                            .text = "工资录入",
                            .filename = "runtime/ui/pictures/application.svg",
                            .alignment = Alignment::Center};
    };
    DataWindow& dw = show({.columns = {{.name = "st"}},
                           .bands = {{detail_band, 140, white_color}},
                           .objects = {object(ObjectKind::Bitmap, "p_1", 10, 90),
                                       object(ObjectKind::Rectangle, "r_1", 120, 110),
                                       object(ObjectKind::Text, "t_1", 130, 90),
                                       object(ObjectKind::Text, "t_2", 250, 90)}},
                          {{""}});
    Texts events;
    dw.on_mouse_move([&](const PointerTarget& at) { events.push_back("over " + at.object); });
    dw.on_clicked([&](const PointerTarget& at) {
        events.push_back(std::string(kind_name(at.kind)) + ' ' + at.object + ' ' +
                         std::to_string(at.row));
    });
    // The width comes from the rightmost object, t_2 at 250 + 90 = 340, and the height from the
    // detail band's 140.
    EXPECT_EQ(dw.board().size(), QSize(340, 140));

    grid.point_at("p_1");
    grid.click_object("p_1");
    // Aimed at r_1 but reported as t_1, which lies in front of it. Once t_1 is hidden below,
    // pointing at the same object gives r_1.
    grid.click_object("r_1");
    // Moving off the objects is reported as well, with an empty object name.
    grid.point_at("");
    dw.set_visible("t_1", false);
    grid.point_at("r_1");
    EXPECT_EQ(events, (Texts{"over p_1", "bitmap p_1 1", "text t_1 1", "over ", "over r_1"}));

    const QImage plain = dw.board().grab().toImage();
    dw.modify("p_1.border='1' t_2.border='5'");
    EXPECT_NE(dw.board().grab().toImage(), plain);
    window.screenshot("board");
}

/// "h g d1 t f": the initial of each band, "g" for a group's header, and the rows of the details.
Texts outline(const std::vector<Page>& pages) {
    Texts lines;
    for (const Page& page : pages) {
        Texts bands;
        for (const PlacedBand& band : page) {
            // Group headers get their own letter so that they can be told from the page header's
            // "h"; other bands use the first letter of their name.
            const std::string initial =
                band.id.kind == BandKind::GroupHeader ? "g" : left(band_name(band.id), 1);
            bands.push_back(initial + (band.id == detail_band ? std::to_string(band.row) : ""));
        }
        lines.push_back(join(bands, " "));
    }
    return lines;
}

// Every band is 10 high, so a page of 80 holds eight bands including header and footer. A heading
// must stay with a detail row, and totals with the last row before them.
TEST(Pagination, NeitherSplitsABandNorStrandsAHeadingOrATotal) {
    struct Case {
        std::string shops;
        int page_height;
        bool new_page;
        Texts pages;
    };
    // With "aab" all ten bands fill exactly 100. At 99 the summary no longer fits, and it pulls
    // the trailer, d3 and the group header to the next page with it. For "aaaa" at 70, d4 alone
    // would fit on the first page, but its totals would not, so d4 moves too; the group header is
    // not repeated there.
    const std::vector<Case> cases{
        {"", 70, false, {"h s f"}},
        {"aab", 100, false, {"h g d1 d2 t g d3 t s f"}},
        {"aab", 99, false, {"h g d1 d2 t f", "h g d3 t s f"}},
        {"aab", 100, true, {"h g d1 d2 t f", "h g d3 t s f"}},
        {"aaabb", 80, false, {"h g d1 d2 d3 t f", "h g d4 d5 t s f"}},
        {"aaaa", 70, false, {"h g d1 d2 d3 f", "h d4 t s f"}},
    };
    for (const Case& test : cases) {
        Definition definition{.columns = {{.name = "shop"}}, .groups = {{{"shop"}, test.new_page}}};
        for (const BandId band : {header_band, group_header_band(1), detail_band,
                                  group_trailer_band(1), summary_band, footer_band})
            definition.bands.push_back({band, 10});
        DataStore store(definition);
        // Each letter becomes one row. Equal letters stand together, as a group is a run of rows
        // with the same shop.
        for (const char shop : test.shops)
            store.load_row({std::string(1, shop)});
        EXPECT_EQ(outline(paginate(store, test.page_height)), test.pages) << test.shops;
    }
}

DataStore wage_list(int items, int rows) {
    Table table{.title = "2024年03月工资表",
                .subtitle = "普通工资",
                .columns = {text_column("shop", "部门", 80), text_column("name", "姓名", 80)},
                .subtotals_by = {"shop"}};
    for (int item = 1; item <= items; ++item) {
        const std::string suffix = std::to_string(item);
        table.columns.push_back(money_column("gz" + suffix, "项目" + suffix, 80).total());
    }
    Definition definition = make_table(table);
    // The footer and its page number are added before the store is built from the definition.
    definition.bands.push_back({footer_band, 24});
    definition.objects.push_back(
        {.kind = ObjectKind::Compute,
         .name = "folio",
         .band = footer_band,
         .width = 200,
         .height = 24,
         .expression = "'第' + string(page()) + '/' + string(pagecount()) + '页'"});
    DataStore store(definition);
    for (int row = 1; row <= rows; ++row) {
        std::vector<Value> values{row <= 20 ? "一车间" : "二车间", "职工" + zero_padded(row, 3)};
        // The two texts are already in place, so resizing fills just the money columns, each with
        // 1000.25.
        values.resize(2 + items, 1000.25_dec);
        store.load_row(values);
    }
    return store;
}

TEST_F(Printing, AWideTableFitsItsPagesWithEveryRowOnceAndHeadingsOnEach) {
    DataStore wages = wage_list(20, 80);
    const auto file = artifact_path("print/wide-table.pdf");
    // Both answers are queued first, because print_setup and print open their dialogs and wait for
    // them.
    confirm_print_setup();
    answer_file(file);
    print_setup();
    ASSERT_TRUE(print(wages, "工资表"));

    const Texts pages = pdf_pages(file);
    ASSERT_EQ(pages.size(), 2U);
    for (const std::string& page : pages)
        EXPECT_THAT(page, HasSubstr("项目19 项目20"));
    EXPECT_THAT(pages[0], HasSubstr("第1/2页"));
    EXPECT_THAT(pages[0], Not(HasSubstr("合计")));
    // 80 rows of 1,000.25 make 80,020.00, and the total belongs on the last page alone.
    EXPECT_THAT(pages[1], HasSubstr("合计 80,020.00"));
    std::string amounts;
    for (int item = 1; item <= 20; ++item)
        amounts += " 1,000.25";
    for (int row = 1; row <= 80; ++row) {
        const std::string line = "职工" + zero_padded(row, 3) + amounts;
        // pos gives a value above 0 when the text is found. The two results must differ, so a row
        // missing from both pages fails just like a row printed twice.
        EXPECT_NE(pos(pages[0], line) > 0, pos(pages[1], line) > 0) << row;
    }
}

TEST_F(Printing, TheSetUpHoldsUntilItIsConfirmedAgain) {
    const auto printers = printers_seam.replace([] { return Texts{"财务室", "车间"}; });
    const auto set_up = [&](const char* printer, const char* paper, const char* button) {
        // The handler is registered before print_setup opens the dialog, and it copies its
        // arguments.
        in_modal(w_print_setup, [=](const WindowDriver& setup) {
            setup.choose("ddlb_printer", printer);
            setup.choose("ddlb_paper", paper);
            setup.screenshot();
            setup.click(button);
        });
        print_setup();
    };
    DataStore wages = wage_list(2, 30);
    const TemporaryFolder folder;
    // Prints to the same path each time and returns the page count of the result, which stands in
    // for the paper in use.
    const auto pages_printed = [&] {
        answer_file(folder.path() / "a.pdf");
        print(wages, "工资表");
        return pdf_pages(folder.path() / "a.pdf").size();
    };

    set_up("车间", "A4", "cb_ok");
    EXPECT_THROW(print(wages, "工资表"), RuntimeError) << "The printer is not really there.";
    set_up("保存为 PDF 文件", "A5", "cb_ok");
    EXPECT_EQ(pages_printed(), 2U);
    // Cancelling must leave the A5 set-up in force: the count stays at 2, and the print does not
    // fail as it did with the absent printer above.
    set_up("财务室", "A4", "cb_cancel");
    EXPECT_EQ(pages_printed(), 2U);
    set_up("保存为 PDF 文件", "默认纸张", "cb_ok");
    EXPECT_EQ(pages_printed(), 1U);
}

TEST_F(Printing, ACancelledOrFailedFileIsNeverTakenForAPrint) {
    DataStore wages = wage_list(2, 0);
    const TemporaryFolder folder;
    // No chosen file means the user cancelled, which gives false; a file that cannot be written is
    // an error and throws.
    answer_file(std::nullopt);
    EXPECT_FALSE(print(wages, "工资表"));
    answer_file(folder.path() / "missing" / "a.pdf");
    EXPECT_THROW(print(wages, "工资表"), RuntimeError);

    // The page number sits in the footer, so the division by zero is met even though the list has
    // no rows. The folder must still be empty afterwards, without a partial file.
    wages.edit_object("folio", [](LayoutObject& folio) { folio.expression = "1 / 0"; });
    answer_file(folder.path() / "a.pdf");
    EXPECT_THROW(print(wages, "工资表"), RuntimeError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace velquist::test
