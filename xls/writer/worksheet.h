#pragma once

#include "xls/writer/biff/buffers.h"
#include "xls/writer/sheet/cell_grid.h"
#include "xls/writer/sheet/page_setup.h"
#include "xls/writer/sheet/sheet_view.h"

#include <filesystem>

namespace velquist::xls {

/// One sheet of a workbook, which makes and owns it. Its bases hold the cells, the page set-up and
/// the view. The cells and merged ranges count rows and columns from 1; all else counts from 0.
/// A setter with a result gives 1, or -1 after a message, having changed nothing.
class n_xls_worksheet : public CellGrid, public PageSetup, public SheetView {
public:
    /// `index` is the sheet's place in the workbook, from 0.
    n_xls_worksheet(n_xls_workbook& workbook, std::u16string name, int index);

    std::string of_get_sheet_name() const;
    const std::u16string& of_get_sheet_name_utf16() const { return iblb_sheet_name; }
    /// Makes this the sheet that the workbook opens on.
    void of_activate();
    /// Makes this the leftmost tab in view.
    void of_set_first_sheet();

    /// Widths are in characters, up to 255. The latest setting of a column holds. A format is
    /// taken as it is at the time of the call, here and for rows.
    int of_set_column_range(int first, int last, Nullable<double> width,
                            const n_xls_format* format = nullptr, Nullable<bool> hidden = null);
    /// These keep the column's other two attributes; a kept width loses its fraction.
    int of_set_column_width(int column, double width);
    int of_set_column_format(int column, const n_xls_format& format);
    int of_set_column_hidden(int column, bool hidden);

    /// Heights are in points, up to 409.5. What is null stays as the row last had it.
    int of_pack_row(int row, Nullable<double> height, const n_xls_format* format,
                    Nullable<bool> hidden);
    int of_set_row_height(int row, double height) {
        return of_pack_row(row, height, nullptr, null);
    }
    int of_set_row_format(int row, const n_xls_format& format) {
        return of_pack_row(row, null, &format, null);
    }
    int of_set_row_hidden(int row, bool hidden) { return of_pack_row(row, null, nullptr, hidden); }

    /// The password may be empty.
    void of_protect(std::string_view password);
    /// The format's 16-bit verifier of the password's code page 936 bytes; 0 for none.
    static std::uint32_t of_encode_password(std::string_view password);

    /// Embeds the pixels of a bitmap file. No object anchors them to the cell, so applications
    /// need not show them. An empty file is refused without a message.
    int of_add_bitmap(int row, int column, const std::filesystem::path& path, int x_offset = 0,
                      int y_offset = 0, double x_scale = 1, double y_scale = 1);
    /// Anchors a picture. Offsets are in 1/1024 of the column's width and 1/256 of the row's
    /// height.
    void of_pack_obj_picture(int left_column, int left_offset, int top_row, int top_offset,
                             int right_column, int right_offset, int bottom_row, int bottom_offset);

private:
    friend class n_xls_workbook;

    /// What a column or a row has been given: its width or height, its XF, and whether it is
    /// hidden.
    struct LineSettings {
        Nullable<double> size;
        Nullable<int> xf;
        Nullable<bool> hidden;

        /// Takes over those that are not null.
        void update(const LineSettings& given);
    };

    struct n_xls_colinfo {
        Span columns;
        LineSettings settings;
    };

    /// Packs all that is not packed yet and uses the cells up; the workbook calls it once.
    void of_assemble();
    std::uint32_t data_size() const { return iuo_head_buffer.size() + iuo_body_buffer.size(); }
    void of_write_buffers(Stream& stream);

    void assemble_head();
    void assemble_body();
    void of_append_head(Blob record) { iuo_head_buffer.of_append_record(std::move(record)); }
    void of_append_body(Blob record) { iuo_body_buffer.of_append_record(std::move(record)); }

    Nullable<int> xf_of(const n_xls_format* format);
    void add_column_range(Span columns, const LineSettings& settings);
    int change_column(int column, const LineSettings& given);
    void pack_columns();
    void of_pack_defcolwidth();
    void of_pack_colinfo(const n_xls_colinfo& range);
    void of_pack_protect();
    void of_pack_password();

    n_xls_workbook& iuo_workbook;
    std::u16string iblb_sheet_name;
    int iui_sheet_index;
    /// Where the sheet's BOF record stands in the stream; the workbook sets it while it stores.
    std::uint32_t iul_offset = 0;

    /// The head ends with DIMENSIONS. Rows and pictures enter the body as they are set.
    RecordBuffer iuo_head_buffer;
    RecordBuffer iuo_body_buffer;

    std::vector<n_xls_colinfo> iuo_colinfos;
    std::unordered_map<int, LineSettings> columns_;
    std::unordered_map<int, LineSettings> rows_;
    /// Null while the sheet is not protected.
    Nullable<std::string> is_password;
};

} // namespace velquist::xls
