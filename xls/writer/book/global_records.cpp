/*
 * Writes the workbook's globals: the settings and tables that the sheets share, then the list of
 * sheets with their offsets. Those offsets depend on the size of the whole globals, including
 * records not yet written. So write_globals() appends what precedes the list, lets
 * of_calc_sheet_offsets() add up the rest, and only then writes the list, references, names and
 * end.
 */
#include "runtime/core/unicode.h"
#include "xls/writer/book/print_names.h"
#include "xls/writer/workbook.h"

#include <algorithm>

namespace velquist::xls {
namespace {

// Serves both measuring and writing. The offset has a fixed width, so a record built with offset 0
// already has its final size. The name's count is one byte, which limits it to 255 units.
Blob boundsheet(std::u16string_view name, std::uint32_t offset) {
    constexpr int visible_worksheet = 0;
    return Record(RecordId::BoundSheet)
        .u32(offset)
        .u16(visible_worksheet)
        .u8(name.size())
        .characters(name);
}

} // namespace

void n_xls_workbook::write_globals() {
    of_write_bof(Substream::Globals);
    of_write_codepage();
    of_write_window1();
    of_write_datemode();
    of_write_fonts();
    of_write_formats();
    of_write_xfs();
    of_write_styles();
    of_write_palette();
    of_write_sst();
    of_write_extsst();
    // This must come after the last record before the sheet list and before the first BOUNDSHEET;
    // a record added in between would shift every sheet away from its stored offset.
    of_calc_sheet_offsets();
    for (const auto& sheet : iuo_sheets)
        of_write_boundsheet(sheet->of_get_sheet_name_utf16(), sheet->iul_offset);
    of_write_extern_refs();
    of_write_names();
    of_write_eof();
}

void n_xls_workbook::of_calc_sheet_offsets() {
    std::uint32_t position = iuo_globals.size();
    for (const auto& sheet : iuo_sheets)
        position += boundsheet(sheet->of_get_sheet_name_utf16(), 0).size();
    // These sizes must equal what of_write_extern_refs() and of_write_names() append later.
    position += of_extern_refs_size() + of_names_size() + of_pack_eof().size();
    // With 2,000 bytes so far, two sheets with names of 4 units (20 bytes each), 100 bytes of
    // references and names and 4 for the end, the first sheet starts at 2,144. If it holds 5,000
    // bytes, the second starts at 7,144.
    for (const auto& sheet : iuo_sheets) {
        sheet->iul_offset = position;
        position += sheet->data_size();
    }
}

Blob n_xls_workbook::extern_refs() const {
    return pack_extern_refs(iuo_sheets.size());
}

Blob n_xls_workbook::print_names() const {
    std::vector<PrintRanges> ranges;
    // Each sheet adds an entry, so an entry's place in the list is that of its sheet.
    for (const auto& sheet : iuo_sheets)
        ranges.push_back(sheet->print_ranges());
    return pack_print_names(ranges);
}

void n_xls_workbook::of_write_boundsheet(std::u16string_view name, std::uint32_t offset) {
    of_append_record(boundsheet(name, offset));
}

void n_xls_workbook::of_write_codepage() {
    constexpr int utf16 = 1200;
    of_append_record(Record(RecordId::CodePage).u16(utf16));
}

void n_xls_workbook::of_write_window1() {
    constexpr int left = 0, top = 0, width = 9660, height = 5490;
    constexpr int scroll_bars_and_tabs = 0x0038;
    constexpr int tab_bar_thousandths = 600;
    const auto selected_sheets =
        std::ranges::count_if(iuo_sheets, [](const auto& sheet) { return sheet->is_selected(); });
    of_append_record(Record(RecordId::Window1)
                         .u16(left)
                         .u16(top)
                         .u16(width)
                         .u16(height)
                         .u16(scroll_bars_and_tabs)
                         .u16(ii_active_sheet)
                         .u16(ii_first_tab)
                         .u16(selected_sheets)
                         .u16(tab_bar_thousandths));
}

void n_xls_workbook::of_write_datemode() {
    constexpr int from_1900 = 0;
    of_append_record(Record(RecordId::DateMode).u16(from_1900));
}

void n_xls_workbook::of_write_fonts() {
    // The fonts 0 to 3 and 5: the format has no font 4.
    for (int i = 0; i < n_xls_formats::font_offset; ++i)
        of_append_record(iuo_default_format.of_font_record());
    // These follow five default fonts in order of registration, so position 1 becomes font 6, as
    // font_index() promised.
    for (const auto& font : iuo_formats.font_records())
        of_append_record(font);
}

void n_xls_workbook::of_write_formats() {
    // Incremented before use, so the first text gets 164, the index that num_format_index() gave
    // out for it.
    int index = n_xls_formats::num_format_offset;
    for (const auto& text : iuo_formats.num_formats())
        of_write_format(to_utf16(text), ++index);
}

void n_xls_workbook::of_write_format(std::u16string_view text, int index) {
    constexpr std::size_t max_format_units = 255;
    // Cut before the record is built, so that the count and the characters agree.
    text = left_units(text, max_format_units);
    of_append_record(Record(RecordId::Format).u16(index).u16(text.size()).characters(text));
}

void n_xls_workbook::of_write_xfs() {
    const auto style = iuo_default_format.of_xf_record(XfKind::Style);
    // Fifteen style XFs take the indexes 0 to 14, so the first registered cell format lands on 15,
    // which is default_xf.
    for (int xf = 0; xf < default_xf; ++xf)
        of_append_record(style);
    for (const auto& xf : iuo_formats.xf_records())
        of_append_record(xf);
}

void n_xls_workbook::of_write_styles() {
    constexpr int built_in_on_xf_0 = 0x8000;
    constexpr int normal = 0;
    constexpr int no_outline_level = 0xFF;
    of_append_record(Record(RecordId::Style).u16(built_in_on_xf_0).u8(normal).u8(no_outline_level));
}

} // namespace velquist::xls
