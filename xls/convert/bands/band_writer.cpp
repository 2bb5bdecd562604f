/*
 * Writes one band instance of the main report together with the nested reports placed in it.
 * of_band lets write_nested_reports run first, has main_report_ write the band's own objects over
 * the same rows, then lets note_table_area record where the table begins and ends. A shared
 * SheetOutput carries the sheet, the cached plans and the finished sparse runs between the
 * writers. The caller moves down the sheet by the row count that of_band answers.
 */
#include "xls/convert/bands/band_writer.h"

#include "runtime/data/data_store.h"

namespace velquist::xls {
namespace {

/// Writes all of a nested report below `sheet_row` and answers the last row that it took. Its group
/// headers and its footer are not exported.
int write_nested_report(SheetOutput& output, const ReportRow& control, const DataStore& rows,
                        int sheet_row) {
    // Expressions are compiled for one store, so this instance needs a writer of its own. The
    // plans are cached in output and are not worked out again.
    ReportWriter writer(output, control.name, rows);
    const auto of_band_nested = [&](BandId band, int data_row) {
        sheet_row += writer.write_band(sheet_row, band_name(band), data_row);
    };
    const Definition& definition = rows.definition();
    const int levels = static_cast<int>(definition.groups.size());
    const int row_count = rows.row_count();

    // Passes data row 1, or 0 when the store is empty; in that case the detail loop is skipped,
    // but trailers and summary are still written.
    of_band_nested(header_band, std::min(row_count, 1));
    // The step is the number of data rows one detail band shows, and must be at least 1 for the
    // loop to advance.
    for (int row = 1; row <= row_count; row += control.rowindetail) {
        // Trailers close before the detail that starts a new group, from the highest level down,
        // and show the row before it. A change at row 4 writes the trailer with data row 3.
        for (int level = levels; level >= 1 && row > 1; --level)
            if (rows.find_group_change(row, level) == row &&
                definition.band_height(group_trailer_band(level)) > 0)
                of_band_nested(group_trailer_band(level), row - 1);
        of_band_nested(detail_band, row);
    }
    for (int level = levels; level >= 1; --level)
        of_band_nested(group_trailer_band(level), row_count);
    of_band_nested(summary_band, row_count);
    return sheet_row;
}

} // namespace

// output_ has to be declared before main_report_, which keeps a reference to it. A frame row of 1
// or more from the analysis switches off the search for a first heading in note_table_area.
BandWriter::BandWriter(const Analysis& analysis, const ExportOptions& options, DataStore& source,
                       n_xls_worksheet& sheet, n_dwr_colors& colors)
    : options_(options),
      source_(source),

      output_{.analysis = analysis, .iuo_worksheet = sheet, .iuo_colors = colors},
      main_report_(output_, "", source),
      table_area_{.il_frame_first_row = analysis.il_frame_first_row} {}

// The larger count wins because both parts start at the same row: 7 nested rows and 3 own rows
// take 7.
int BandWriter::of_band(int sheet_row, std::string_view band, int data_row) {
    const int nested_rows = write_nested_reports(sheet_row, band, data_row);
    const int own_rows = main_report_.write_band(sheet_row, band, data_row);
    note_table_area(band, {sheet_row, data_row, source_.row_count()});
    return std::max(nested_rows, own_rows);
}

/// Answers how many rows the longest of them reaches below `sheet_row`.
int BandWriter::write_nested_reports(int sheet_row, std::string_view band, int data_row) {
    int lowest = sheet_row;
    for (const ReportRow& control : output_.analysis.ids_reports) {
        if (control.band != band)
            continue;
        const DataStore& rows = nested_rows(source_, control.name, data_row);
        // A control without a positive startrow continues below the lowest row reached so far,
        // which relies on ids_reports being sorted from top to bottom. Two such controls of 4 and
        // 3 rows, below row 10, start at 10 and 14, and the answer is 7.
        const int start = control.startrow > 0 ? sheet_row + control.startrow : lowest;
        lowest = std::max(lowest, write_nested_report(output_, control, rows, start));
    }
    return lowest - sheet_row;
}

void BandWriter::note_table_area(std::string_view band, const BandInstance& instance) {
    for (const PlacedObject& placed : main_report_.plan(band).objects) {
        const ObjectRow& object = *placed.object;
        if (!instance.shows(object))
            continue;
        const int row = instance.sheet_row + object.startrow;
        const auto is_named = [&](const std::string& name) {
            return !object.is_pseudo() && object.name == name;
        };
        const bool is_first_heading =
            table_area_.il_frame_first_row < 1 && band == "header" && object.name.ends_with("_t");
        // A configured first object overrides a row found earlier, and each later instance that
        // shows it moves the row again.
        if (is_first_heading || is_named(options_.is_frame_first_object))
            table_area_.il_frame_first_row = row;
        if (is_named(options_.is_frame_last_object))
            table_area_.il_frame_last_row = row;
        if (table_area_.il_detail_row < 1 && band == "detail")
            table_area_.il_detail_row = row;
    }
}

} // namespace velquist::xls
