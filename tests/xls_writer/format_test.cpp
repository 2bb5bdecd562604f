/*
 * Checks how cell formats turn into bytes and when they share records. The first tests set up a
 * bare n_xls_format and compare its font and XF records with hex text. The later ones register
 * formats with the fixture's workbook, directly or through cells, and read the stored file back.
 * Colours are followed from an RGB value through the palette to the fill in the file.
 */
#include "tests/xls_writer/fixture.h"
#include "xls/writer/colors.h"

namespace velquist::xls {
namespace {

using Formats = WorkbookTest;

TEST(Format, PacksItsFont) {
    n_xls_format format;
    format.of_set_font_name("宋体");
    format.of_set_size(12);
    format.of_set_bold(true);
    format.of_set_italic(true);
    format.of_set_strikeout(true);
    format.of_set_outline(true);
    format.of_set_script(2);
    format.of_set_underline(0x21);
    format.of_set_font_color_name(" RED ");
    // Size 12 is stored in twentieths, 240 or F0 00. The flags 1A add up italic 2, strikeout 8 and
    // outline 16. The length 14 is 20 bytes: 16 fixed ones and two UTF-16 characters.
    EXPECT_EQ(hex(format.of_font_record()),
              "31 00 14 00 F0 00 1A 00 0A 00 BC 02 02 00 21 00 00 00 02 01 8B 5B 53 4F");
}

TEST(Format, PacksItsXf) {
    // A background colour 10 on its own becomes a solid fill, pattern 1, and goes into the low
    // slot: 10 | 64 << 7 = 0x200A. With pattern 18 it moves to the high slot: 64 | 10 << 7 =
    // 0x0540. The left colour 10 is not written, because that side has no border.
    const struct {
        void (*change)(n_xls_format&);
        const char* from_protection;
    } cases[] = {
        {[](n_xls_format& f) {
             f.of_set_align("Left"), f.of_set_border(1), f.of_set_border_color(0);
         },
         "01 00 21 00 00 30 11 11 08 04 08 04 00 00 C0 20"},
        {[](n_xls_format& f) { f.of_set_top(2), f.of_set_top_color(64), f.of_set_left_color(10); },
         "01 00 20 00 00 20 00 02 00 00 40 00 00 00 C0 20"},
        {[](n_xls_format& f) { f.of_set_bg_color(10); },
         "01 00 20 00 00 40 00 00 00 00 00 00 00 04 0A 20"},
        {[](n_xls_format& f) { f.of_set_fg_color_name("blue"); },
         "01 00 20 00 00 40 00 00 00 00 00 00 00 04 0C 20"},
        {[](n_xls_format& f) { f.of_set_pattern(18), f.of_set_bg_color(10); },
         "01 00 20 00 00 40 00 00 00 00 00 00 00 48 40 05"},
        {[](n_xls_format& f) { f.of_set_bg_color_name("pink"); },
         "01 00 20 00 00 40 00 00 00 00 00 00 00 00 C0 20"},
        {[](n_xls_format& f) {
             f.of_set_locked(false), f.of_set_hidden(true), f.of_set_rotation(3);
         },
         "02 00 20 B4 00 80 00 00 00 00 00 00 00 00 C0 20"},
        {[](n_xls_format& f) {
             f.of_set_merge(), f.of_set_align("vcenter"), f.of_set_text_wrap(true);
         },
         "01 00 1E 00 00 10 00 00 00 00 00 00 00 00 C0 20"},
    };
    for (const auto& [change, from_protection] : cases) {
        n_xls_format format;
        change(format);
        EXPECT_EQ(hex(format.of_xf_record(XfKind::Cell)),
                  std::string("E0 00 14 00 00 00 00 00 ") + from_protection);
    }
}

TEST(Format, RefusesValuesOutOfRange) {
    n_xls_format format;
    for (const int result :
         {format.of_set_pattern(19), format.of_set_pattern(-1), format.of_set_rotation(181),
          format.of_set_script(3), format.of_set_align("middle")})
        EXPECT_EQ(result, -1);
    // The refused calls share this one object, so equality with a fresh format shows that none of
    // them left a partial change.
    EXPECT_EQ(format, n_xls_format());
    EXPECT_EQ(format.of_set_rotation(255), 1);
}

TEST_F(Formats, ShareRecordsOnlyWhenTheirTextsAreEqual) {
    // Columns 1 and 4 hold the same text and share a record; 1 and 2 differ only in a space
    // against an underscore and must not. "#,##0.00" gets no record of its own, so three remain.
    const Texts texts{"0 \"a\"", "0_\"a\"", "0\"'\"", "0 \"a\"", "#,##0.00", "general", "?", " "};
    int column = 0;
    for (const auto& text : texts)
        put(1, ++column, "1", CellKind::Number).iuo_format.is_num_format = text;
    put(2, 1, "a").iuo_format.is_font_name = "A B";
    put(2, 2, "a").iuo_format.is_font_name = "A_B";

    const auto result = read();
    for (column = 1; column <= 8; ++column)
        EXPECT_EQ(result.at(1, column).format.number_format,
                  column <= 5 ? texts[column - 1] : "General");
    EXPECT_EQ(result.at(2, 1).format.font, "A B");
    EXPECT_EQ(result.at(2, 2).format.font, "A_B");
    EXPECT_EQ(bodies(RecordId::Format).size(), 3U);
    EXPECT_EQ(bodies(RecordId::Format).at(2), "A6 00 04 00 01 30 00 22 00 27 00 22 00");
    // A workbook without cell formats already stores 7 fonts and 17 XFs; the added numbers come
    // from the cells above.
    EXPECT_EQ(bodies(RecordId::Font).size(), 7U + 2);
    EXPECT_EQ(bodies(RecordId::Xf).size(), 17U + 7);
}

TEST_F(Formats, AreFoundAgainAfterRegisteringHasChangedThem) {
    n_xls_format fresh;
    fresh.of_set_num_format("0.000");
    fresh.of_set_bg_color(10);
    EXPECT_EQ(workbook.of_find_xf(fresh), 15);
    EXPECT_EQ(workbook.of_find_format_position(fresh), -1);

    auto format = fresh;
    EXPECT_EQ(workbook.of_register_format(format), 3);
    EXPECT_EQ(format.iui_num_format_index, 164);
    EXPECT_EQ(workbook.of_register_format(format), 3);
    // The untouched copy must lead to the same XF although registering wrote 164 into the other
    // one, so the lookup cannot depend on that index.
    EXPECT_EQ(workbook.of_find_xf(fresh), 17);
    format.of_set_own_xf();
    EXPECT_EQ(workbook.of_register_format(format), 4);
}

TEST(Colors, ResolveSystemColors) {
    const std::pair<int, int> cases[] = {{0xFF8040, 0xFF8040},   {0x20000000, 0x20000000},
                                         {0x8000005, 0xFFFFFF},  {0x4000000, 0xF0F0F0},
                                         {0x10000000, 0xABABAB}, {0x1000000, 0},
                                         {0x8000100, 0}};
    for (const auto& [value, rgb] : cases)
        EXPECT_EQ(n_dwr_colors::of_to_rgb(value), rgb) << value;
}

TEST_F(Formats, KeepTheFixedColorsWhenThePaletteIsFull) {
    open();
    n_dwr_colors colors(workbook);
    std::vector<int> shown;
    const auto paint = [&](int rgb, int expected) {
        // Pushing first makes the new size the row number, so the first colour lands in row 1.
        shown.push_back(expected);
        sheet.of_get_cell(static_cast<int>(shown.size()), 1)
            .iuo_format.of_set_bg_color(colors.of_to_palette_index(rgb));
    };
    // Entries 8 to 63 are 56, and the five fixed colours leave 51, so this loop fills the palette.
    // Later colours take the nearest entry: 0x81410B is off by one from 0x80400A in each
    // component.
    for (int i = 0; i < 51; ++i)
        paint(0x804000 + 5 * i, 0x804000 + 5 * i);
    paint(0x804000, 0x804000);
    paint(0x81410B, 0x80400A);
    paint(0xFEFEFE, 0xFFFFFF);
    for (const int fixed : {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000})
        paint(fixed, fixed);
    paint(n_dwr_colors::transparent, no_color);

    EXPECT_EQ(colors.of_to_palette_index(0x804005), 62);
    std::vector<int> fills;
    for (const auto& [position, cell] : read().cells)
        fills.push_back(cell.format.fill);
    EXPECT_EQ(fills, shown);
}

TEST_F(Formats, RefuseColorsOutsideThePalette) {
    EXPECT_EQ(workbook.of_set_custom_color(7, 300, 0, 0), -1);
    EXPECT_EQ(workbook.of_set_custom_color(8, 0, 0, 256), -1);
    EXPECT_EQ(workbook.of_set_custom_color(64, 0, 0, 0), -1);
    EXPECT_THAT(take_messages(),
                ElementsAre("Error: Color index 7 outside range: 8 <= index <= 64",
                            "Error: Color component outside range: 0 <= color <= 255"));
}

} // namespace
} // namespace velquist::xls
