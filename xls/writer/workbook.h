#pragma once

#include "runtime/platform/files.h"
#include "xls/writer/book/format_registry.h"
#include "xls/writer/book/palette.h"
#include "xls/writer/book/shared_strings.h"
#include "xls/writer/worksheet.h"

#include <optional>

namespace velquist {
class Storage;
}

namespace velquist::xls {

/// One .xls file (BIFF8), held in memory until it is closed:
///
///     n_xls_workbook workbook;
///     if (workbook.of_open_file(path) != 1)
///         return -1;
///     auto& cell = workbook.of_add_worksheet()->of_get_cell(1, 1);
///     cell.is_value = "1234.5";
///     cell.is_kind = CellKind::Number;
///     return workbook.of_close_file();
///
/// Whatever is at the path stays untouched until the new file is complete.
class n_xls_workbook {
public:
    n_xls_workbook();
    ~n_xls_workbook();
    n_xls_workbook(const n_xls_workbook&) = delete;
    n_xls_workbook& operator=(const n_xls_workbook&) = delete;

    /// 1, or -1 after a message. A workbook opens one file in its life. Resets the palette.
    int of_open_file(const std::filesystem::path& path);
    /// Writes the file: 1, or -1 without a message and without leaving a part of it. The sheets
    /// cannot be used afterwards. Without an open file it writes nothing and repeats its result.
    int of_close_file();
    /// Why `of_close_file` answered -1; null while it has not.
    const FileError* close_failure() const { return close_failure_ ? &*close_failure_ : nullptr; }

    /// Null after a message if applications would reject the name. A blank name gives "Sheet"
    /// and the sheet's number. The workbook owns the sheet.
    n_xls_worksheet* of_add_worksheet() { return of_add_worksheet_named(""); }
    n_xls_worksheet* of_add_worksheet_named(std::string_view name);
    n_xls_worksheet* of_add_worksheet_utf16(std::u16string_view name);
    n_xls_worksheet* of_new_sheet() { return of_add_worksheet(); }
    n_xls_worksheet* of_new_sheet_named(std::string_view name) {
        return of_add_worksheet_named(name);
    }
    n_xls_worksheet* of_new_sheet_utf16(std::u16string_view name) {
        return of_add_worksheet_utf16(name);
    }

    /// By the sheet's place, from 0.
    void set_active_sheet(int index) { ii_active_sheet = index; }
    void set_first_tab(int index) { ii_first_tab = index; }

    /// The text's index in the shared string table, from 0.
    std::uint32_t of_add_sst_text(std::string_view text) { return iuo_sst.of_add_text(text); }
    std::uint32_t of_add_sst_string(std::u16string_view text) { return iuo_sst.of_add_utf16(text); }

    /// The format's position in the registry, from 1; its XF index is 14 more.
    int of_register_format(n_xls_format& format) { return iuo_formats.of_register_xf(format); }
    /// That position, or -1 for a format that is not registered.
    int of_find_format_position(n_xls_format format) const;
    /// The XF index, or that of the default format for one that is not registered.
    int of_find_xf(const n_xls_format& format) const;

    /// The index (8 to 63), or -1 after a message.
    int of_set_custom_color(int index, int red, int green, int blue) {
        return il_palette.set(index, {red, green, blue});
    }
    void of_reset_palette() { il_palette = {}; }
    /// The index of the palette's closest colour.
    int nearest_color(Rgb rgb) const { return il_palette.nearest(rgb); }

    /// Both ignore surrounding blanks; the second does not look at the first character.
    static bool of_is_digits(std::string_view text);
    static bool of_is_digits_ending_zero(std::string_view text);

    /// Both are accepted from callers and have no effect on the file.
    static int of_set_workbook_flag(int /*flag*/) { return 1; }
    static int of_ignore(const auto& /*argument*/) { return 1; }

private:
    int of_store_workbook(Storage& storage);
    void write_globals();
    /// Places every sheet behind the globals that are still to come, whose size is known first.
    void of_calc_sheet_offsets();
    int of_write_stream(Storage& storage);

    void of_append_record(Blob record) { iuo_globals.of_append_record(std::move(record)); }
    void of_write_bof(Substream type) { of_append_record(of_pack_bof(type)); }
    void of_write_eof() { of_append_record(of_pack_eof()); }
    void of_write_codepage();
    void of_write_window1();
    void of_write_datemode();
    void of_write_fonts();
    void of_write_formats();
    void of_write_format(std::u16string_view text, int index);
    void of_write_xfs();
    void of_write_styles();
    void of_write_palette() { of_append_record(il_palette.record()); }
    void of_write_sst() { iuo_globals.append_whole(iuo_sst.of_sst_records(iuo_globals.size())); }
    void of_write_extsst() { iuo_globals.append_whole(iuo_sst.of_extsst_record()); }
    void of_write_boundsheet(std::u16string_view name, std::uint32_t offset);
    /// SUPBOOK and EXTERNSHEET, then the NAME records of the print areas and titles.
    void of_write_extern_refs() { iuo_globals.append_whole(extern_refs()); }
    void of_write_names() { iuo_globals.append_whole(print_names()); }
    /// What those two append, CONTINUE records included.
    std::uint32_t of_extern_refs_size() const { return extern_refs().size(); }
    std::uint32_t of_names_size() const { return print_names().size(); }
    Blob extern_refs() const;
    Blob print_names() const;

    std::vector<std::unique_ptr<n_xls_worksheet>> iuo_sheets;
    int ii_active_sheet = 0;
    int ii_first_tab = 0;

    n_xls_formats iuo_formats;
    n_xls_format iuo_default_format;
    Palette il_palette;
    n_cst_sst iuo_sst;
    RecordBuffer iuo_globals;

    std::unique_ptr<Storage> iole_storage;
    bool was_opened_ = false;
    int close_result_ = 1;
    std::optional<FileError> close_failure_;
};

} // namespace velquist::xls
