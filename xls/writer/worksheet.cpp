/*
 * Turns one sheet into a run of BIFF records, gathered in a head buffer and a body buffer and then
 * written to a stream. Assembly fills both, so it has to come before writing, and a second run
 * would append the records again. The active sheet and first tab are kept by the workbook, which
 * is told this sheet's index.
 */
#include "xls/writer/worksheet.h"

#include "runtime/core/unicode.h"
#include "xls/writer/workbook.h"

namespace velquist::xls {

// Holds the workbook by reference, so the workbook must outlive the sheet.
n_xls_worksheet::n_xls_worksheet(n_xls_workbook& workbook, std::u16string name, int index)
    : iuo_workbook(workbook), iblb_sheet_name(std::move(name)), iui_sheet_index(index) {}

std::string n_xls_worksheet::of_get_sheet_name() const {
    return from_utf16(iblb_sheet_name);
}

void n_xls_worksheet::of_activate() {
    of_select();
    iuo_workbook.set_active_sheet(iui_sheet_index);
}

void n_xls_worksheet::of_set_first_sheet() {
    iuo_workbook.set_first_tab(iui_sheet_index);
}

void n_xls_worksheet::of_assemble() {
    settle_areas();
    assemble_head();
    assemble_body();
}

void n_xls_worksheet::assemble_head() {
    of_append_head(of_pack_bof(Substream::Worksheet));
    pack_columns();
    of_append_head(of_pack_printheaders());
    of_append_head(of_pack_printgridlines());
    of_append_head(of_pack_gridset());
    of_append_head(of_pack_wsbool());
    of_append_head(of_pack_hpagebreaks());
    of_append_head(of_pack_vpagebreaks());
    of_append_head(of_pack_setup());
    // An empty password still counts as set; only null skips both records.
    if (is_password.has_value()) {
        of_pack_protect();
        of_pack_password();
    }
    of_append_head(of_pack_dimensions());
}

// Rows and pictures set earlier already stand in this buffer, so these records follow them. EOF
// closes the substream and must stay last.
void n_xls_worksheet::assemble_body() {
    of_append_body(of_pack_bottommargin());
    of_append_body(of_pack_topmargin());
    of_append_body(of_pack_rightmargin());
    of_append_body(of_pack_leftmargin());
    of_append_body(of_pack_vcenter());
    of_append_body(of_pack_hcenter());
    of_append_body(of_pack_footer());
    of_append_body(of_pack_header());
    of_append_body(of_pack_window2());
    of_append_body(of_pack_scl());
    of_pack_cell_table(iuo_workbook, iuo_body_buffer);
    of_pack_mergedcells(iuo_body_buffer);
    of_append_body(of_pack_pane());
    of_append_body(of_pack_selection());
    of_append_body(of_pack_eof());
}

// The head goes first because its BOF record must open the substream.
void n_xls_worksheet::of_write_buffers(Stream& stream) {
    iuo_head_buffer.of_write_chunks(stream);
    iuo_body_buffer.of_write_chunks(stream);
}

} // namespace velquist::xls
