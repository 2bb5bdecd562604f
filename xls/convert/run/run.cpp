/*
 * Carries one export from the store to a finished sheet. `write_report` analyses the report first,
 * because the column widths, the band writer and the frozen rows all depend on the result. The
 * bands follow, then the frame around rows whose number is known only by then, and after it the
 * footer, the header's freeze and the print setup.
 */
#include "xls/convert/run/run.h"

#include "runtime/data/data_store.h"
#include "xls/convert/bands/band_writer.h"
#include "xls/convert/collect/analyse.h"
#include "xls/convert/run/band_order.h"
#include "xls/convert/run/page_setup.h"
#include "xls/writer/colors.h"
#include "xls/writer/workbook.h"

namespace velquist::xls {
namespace {

void set_column_widths(const Analysis& analysis, n_xls_worksheet& sheet) {
    constexpr double layout_units_per_character = 30;
    for (const ColumnRow& column : analysis.ids_columns) {
        // A column without a width counts as 0 and keeps the sheet's default. 300 layout units
        // make 10 characters. `startcol` counts from 1, the sheet's setter from 0.
        const Length width =
            to_layout_units(column.width.value_or(0), analysis.is_units, Axis::Horizontal);
        if (width > 0)
            sheet.of_set_column_width(column.startcol - 1,
                                      static_cast<double>(width) / layout_units_per_character);
    }
}

/// Unless its ends are known, the table runs from its first detail row to `last_written`.
void frame_table(const Analysis& analysis, const TableArea& area, int last_written,
                 n_xls_worksheet& sheet) {
    const int first = area.il_frame_first_row > 0 ? area.il_frame_first_row : area.il_detail_row;
    const int last = area.il_frame_last_row > 0 ? area.il_frame_last_row : last_written;
    // Nothing is drawn if no first row is known or the area has fewer than two rows.
    if (first < 1 || last <= first)
        return;
    for (int row = first; row <= last; ++row)
        for (int column = analysis.ii_first_column; column <= analysis.ii_column_count; ++column)
            sheet.of_get_cell(row, column).iuo_format.of_set_border(line_style::thin);
}

/// Takes out the lines between the rows of a run, so that it reads as one box.
void open_up(const SparseRun& run, n_xls_worksheet& sheet) {
    // Neighbouring cells each have a line of their own on the shared edge, so both must go. For
    // rows 5 to 7 this clears the bottoms of 5 and 6 and the tops of 6 and 7; the top of 5 and the
    // bottom of 7 stay and close the box.
    for (int row = run.startrow; row < run.endrow; ++row) {
        for (int column = run.startcol; column <= run.endcol; ++column) {
            sheet.of_get_cell(row, column).iuo_format.of_set_bottom(line_style::none);
            sheet.of_get_cell(row + 1, column).iuo_format.of_set_top(line_style::none);
        }
    }
}

} // namespace

void write_report(DataStore& source, int current_row, const ExportOptions& options,
                  n_xls_workbook& workbook) {
    n_xls_worksheet& sheet = *workbook.of_add_worksheet();
    n_dwr_colors colors(workbook);
    // Has to precede the writing, as the analysis may also change `source`.
    const Analysis analysis = of_analyse(source, current_row, options, colors);
    set_column_widths(analysis, sheet);

    BandWriter writer(analysis, options, source, sheet, colors);
    const int sheet_rows = write_bands(source, options, writer, sheet);
    if (analysis.ib_frame) {
        frame_table(analysis, writer.table_area(), sheet_rows, sheet);
        // Must follow `frame_table`, which would draw the removed lines again.
        for (const SparseRun& run : writer.ids_sparse_runs())
            open_up(run, sheet);
    }
    // Written after the frame, so that a table framed down to `sheet_rows` does not take in the
    // footer.
    writer.of_band(sheet_rows, band_name(footer_band), source.row_count());

    freeze_header(analysis, options.ii_freeze_header, sheet);
    copy_print_setup(source.definition(), sheet);
}

} // namespace velquist::xls
