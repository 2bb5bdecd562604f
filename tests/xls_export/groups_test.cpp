/*
 * Exports a payroll grouped by department and, within it, by team, and checks the order of group
 * headers and trailers, page starts, frozen rows and the frame. Each test starts from the same
 * definition in the fixture, changes it or sets converter options, and only then exports, since
 * neither has an effect on a sheet already read back. Row order is compared through an outline
 * made of each row's first cell.
 */
#include "tests/xls_export/fixture.h"

namespace velquist::test {
namespace {

Definition by_department_and_team() {
    // Three columns of 100 pixels. The label covers the first two, so a trailer's caption leaves
    // the third free for its sum.
    const Place label{0, 0, 199}, name{0, 0, 99}, job{100, 0, 99}, amount{200, 0, 99};
    // The constant text stays empty, and the expression supplies the name of the group being
    // closed.
    const auto caption = [&](std::string object, BandId band, std::string expression) {
        LayoutObject text = text_at(object, band, label, "");
        text.text.expression = expression;
        return text;
    };
    const auto heading = [](std::string object, Place place, std::string text) {
        // The place is a copy, so moving it below the title does not affect the detail columns
        // that use the same places.
        place.y = 36;
        return bold(text_at(object, header_band, place, text, Alignment::Center));
    };
    // Level 1 is the department and starts pages, level 2 is the team and does not. Each level has
    // its own header and trailer band, and its sums name the level they run over.
    return {.columns = {{.name = "bmmc"},
                        {.name = "team"},
                        {.name = "empname"},
                        {.name = "job"},
                        {.name = "pay", .type = money_type}},
            .groups = {{.by = {"bmmc"}, .new_page = true}, {.by = {"team"}}},
            .bands = {{header_band, 60},
                      {group_header_band(1), 24, 0xF5E1D2},
                      {group_header_band(2), 24},
                      {detail_band, 24},
                      {group_trailer_band(2), 24},
                      {group_trailer_band(1), 24, 0xF2F2F2},
                      {summary_band, 24},
                      {footer_band, 24}},
            .objects = {
                bold(text_at("report_title", header_band, {0, 0, 299, 35}, "班组工资汇总",
                             Alignment::Center),
                     16),
                heading("empname_t", name, "姓名"), heading("job_t", job, "工种"),
                heading("pay_t", amount, "实发工资"),
                bold(column_at("bmmc", group_header_band(1), {0, 0, 299})),
                column_at("team", group_header_band(2), {0, 0, 299}),
                column_at("empname", detail_band, name), column_at("job", detail_band, job),
                column_at("pay", detail_band, amount, "#,##0.00", Alignment::Right),
                caption("team_end", group_trailer_band(2), "team + '小计'"),
                compute_at("team_pay", group_trailer_band(2), amount, "sum(pay for group 2)"),
                bold(caption("bmmc_end", group_trailer_band(1), "bmmc + '合计'")),
                bold(compute_at("bmmc_pay", group_trailer_band(1), amount, "sum(pay for group 1)")),
                bold(text_at("total", summary_band, label, "总计")),
                bold(compute_at("total_pay", summary_band, amount, "sum(pay for all)")),
                text_at("signed", footer_band, name, "审核：")}};
}

class Groups : public ExportTest {
protected:
    XlsSheet export_staff(const std::string& artifact = "") {
        // The last two records have the same team name in different departments. The team must
        // still close and open again between them, because a change of the outer group ends the
        // inner one too. The store gets a copy of the definition, so a test can export several
        // times.
        DataStore source = store_of(definition, {{"一车间", "甲班", "张三", "车工", 3600},
                                                 {"一车间", "甲班", "李四", "钳工", 2900},
                                                 {"一车间", "乙班", "王五", "车工", 4100},
                                                 {"二车间", "乙班", "赵六", "包装", 3300}});
        return exported(source, artifact);
    }

    /// The first cell of every row below the header.
    static std::string outline(const XlsSheet& sheet) {
        std::string text;
        // Rows 1 and 2 are the title and the column headings.
        for (int row = 3; row <= sheet.row_count; ++row)
            text += (text.empty() ? "" : " ") + sheet.at(row, 1).text;
        return text;
    }

    Definition definition = by_department_and_team();
};

TEST_F(Groups, TrailersCloseFromTheInsideAndHeadersOpenFromTheOutside) {
    converter.of_set_frame(true);
    const XlsSheet sheet = export_staff("export-grouped");
    // Each sum restarts with its group: 3600 + 2900 = 6500 for the first team, 6500 + 4100 = 10600
    // for the department, and 10600 + 3300 = 13900 overall.
    EXPECT_EQ(cells_of(sheet),
              (Texts{"班组工资汇总", "姓名|工种|实发工资", "一车间", "甲班", "张三|车工|=3600",
                     "李四|钳工|=2900", "甲班小计||=6500", "乙班", "王五|车工|=4100",
                     "乙班小计||=4100", "一车间合计||=10600", "二车间", "乙班", "赵六|包装|=3300",
                     "乙班小计||=3300", "二车间合计||=3300", "总计||=13900", "审核："}));
    // Row 12 is the second department's header. The first department also starts a page by
    // definition, but nothing precedes it except the report's header, so no break is set there.
    EXPECT_EQ(sheet.page_starts, std::vector{12});

    Merges merges;
    // Group headers span all three columns. Trailers and the grand total stop at column 2, before
    // their amount.
    for (const auto& [row, last_column] : {std::pair{1, 3},
                                           {3, 3},
                                           {4, 3},
                                           {7, 2},
                                           {8, 3},
                                           {10, 2},
                                           {11, 2},
                                           {12, 3},
                                           {13, 3},
                                           {15, 2},
                                           {16, 2},
                                           {17, 2}})
        merges.push_back({row, 1, row, last_column});
    EXPECT_EQ(merges_of(sheet), merges);
    Texts borders(18, "LRTB|LRTB|LRTB");
    borders.front() = borders.back() = "";
    EXPECT_EQ(borders_of(sheet), borders);
}

TEST_F(Groups, SeveralLevelsThatStartAPageBreakItOnce) {
    definition.groups[1].new_page = true;
    // Row 8 opens the second team, and row 12 opens a department and a team together. Both levels
    // ask for a page there, yet the row is listed once.
    EXPECT_EQ(export_staff().page_starts, (std::vector{8, 12}));
}

TEST_F(Groups, WithoutGroupHeadersOnlyTheFirstOpenAndTheLastClose) {
    converter.of_set_group_headers(false);
    const XlsSheet sheet = export_staff();
    // Only the headers above the first record and the trailers after the last one remain. The page
    // starts go as well, although the department still asks for them.
    EXPECT_EQ(outline(sheet), "一车间 甲班 张三 李四 王五 赵六 乙班小计 二车间合计 总计 审核：");
    EXPECT_TRUE(sheet.page_starts.empty());
}

TEST_F(Groups, ASingleLevelThatStartsPagesIsNotRepeated) {
    definition.groups.pop_back();
    const auto is_inner = [](BandId band) { return band.level == 2; };
    // Bands and objects of level 2 have to go together with the group, or they would refer to a
    // level that no longer exists.
    std::erase_if(definition.bands, [&](const Band& band) { return is_inner(band.id); });
    std::erase_if(definition.objects, [&](const auto& object) { return is_inner(object.band); });
    // With one level that starts pages, the result is the same as with group headers switched off,
    // though that option is not touched here.
    EXPECT_EQ(outline(export_staff()), "一车间 张三 李四 王五 赵六 二车间合计 总计 审核：");
}

TEST_F(Groups, AFrozenHeaderMayTakeInTheFirstGroupHeaders) {
    converter.of_set_freeze_header(2);
    EXPECT_EQ(export_staff().frozen_rows, 2);

    converter.of_set_freeze_header(xls::freeze_with_group_headers);
    const XlsSheet sheet = export_staff();
    // Title, column headings and the headers of the first department and team make up the four
    // rows.
    EXPECT_EQ(sheet.frozen_rows, 4);
    // The same rows repeat on each printed page. 256 is the last column a sheet of this file
    // format can have, so the range covers entire rows.
    EXPECT_EQ(sheet.print_titles, (Merges{{1, 1, 4, 256}}));
    // Later group headers are left out once the first ones are frozen, while each trailer still
    // appears.
    EXPECT_EQ(
        outline(sheet),
        "一车间 甲班 张三 李四 甲班小计 王五 乙班小计 一车间合计 赵六 乙班小计 二车间合计 总计 审核：");
}

TEST_F(Groups, NamedObjectsBoundTheFrame) {
    converter.of_set_frame_range(true, "job_t", "bmmc_end");
    const Texts borders = borders_of(export_staff());
    // The closing object occurs once per department, and its last occurrence, in row 16, ends the
    // frame. Entry 15 is that row, so the grand total and the signature after it have no borders.
    EXPECT_EQ(Texts(borders.begin() + 15, borders.end()), (Texts{"LRTB|LRTB|LRTB", "", ""}));
}

} // namespace
} // namespace velquist::test
