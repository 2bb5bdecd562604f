#pragma once

#include "xls/convert/bands/report_writer.h"
#include "xls/convert/options.h"

namespace velquist::xls {

/// The sheet rows that bound the table, from 1; 0 while unknown.
struct TableArea {
    int il_frame_first_row = 0;
    int il_frame_last_row = 0;
    int il_detail_row = 0; ///< The first row of the first detail band.
};

/// Writes the bands of an analysed report into a sheet, one instance at a time. All that it is
/// given must outlive it.
class BandWriter {
public:
    BandWriter(const Analysis& analysis, const ExportOptions& options, DataStore& source,
               n_xls_worksheet& sheet, n_dwr_colors& colors);

    /// Writes one instance of `band`, with the reports nested in it, below the first `sheet_row`
    /// rows, and answers how many rows it took. `data_row` is 0 for a report without rows.
    /// Throws `RuntimeError`, with a text for the operator, if the sheet has no room for it.
    int of_band(int sheet_row, std::string_view band, int data_row);

    const TableArea& table_area() const { return table_area_; }
    /// The runs of two or more rows that have ended so far.
    const std::vector<SparseRun>& ids_sparse_runs() const { return output_.ids_sparse_runs; }

private:
    int write_nested_reports(int sheet_row, std::string_view band, int data_row);
    void note_table_area(std::string_view band, const BandInstance& instance);

    const ExportOptions& options_;
    DataStore& source_;
    SheetOutput output_;
    ReportWriter main_report_;
    TableArea table_area_;
};

} // namespace velquist::xls
