/*
 * Walks the rows of a store once and decides which band comes next on the sheet. `write_bands`
 * makes a `BandRun` for one export, whose `write_all` sends the bands through `write` to the
 * `BandWriter`. They share `sheet_rows_`, the offset at which the next band starts: it grows by
 * what the writer answers, so the order of calls is the order on the sheet.
 */
#include "xls/convert/run/band_order.h"

#include "runtime/data/data_store.h"
#include "xls/convert/bands/band_writer.h"
#include "xls/writer/limits.h"
#include "xls/writer/worksheet.h"

#include <algorithm>

namespace velquist::xls {
namespace {

class BandRun {
public:
    BandRun(const DataStore& source, const ExportOptions& options, BandWriter& writer,
            n_xls_worksheet& sheet)
        : source_(source),
          definition_(source.definition()),
          writer_(writer),
          sheet_(sheet),
          repeats_headers_(options.ii_freeze_header != freeze_with_group_headers) {
        // A page for each group and nothing else is one long table once it is a sheet.
        const bool is_page_per_group = of_get_group_levels() == 1 && starts_new_page(1);
        // This switches off only the changes between groups. `write_all` still writes the headers
        // before the first row and the trailers after the last.
        ib_group_headers = options.ib_group_headers && !is_page_per_group;
    }

    int write_all() {
        const int rows = source_.row_count();
        const int step = std::max(definition_.rows_per_detail, 1);
        // An empty store passes row 0, since it has no row 1 to read from.
        write(header_band, std::min(rows, 1));
        // With 3 rows to a detail band and 7 rows, the bands start at rows 1, 4 and 7. The lower
        // bound of 1 on `step` keeps the loop from standing still.
        for (int row = 1; row <= rows; row += step) {
            if (row == 1)
                open_groups(1, row);
            else if (ib_group_headers)
                change_groups(row);
            write(detail_band, row);
        }
        // Trailers run from the innermost level outwards. These go out whatever their height, and
        // no page break follows them.
        for (int level = of_get_group_levels(); level >= 1; --level)
            write(group_trailer_band(level), rows);
        write(summary_band, rows);
        return sheet_rows_;
    }

private:
    int of_get_group_levels() const { return static_cast<int>(definition_.groups.size()); }
    // Levels count from 1 and the vector from 0, so `level` must be at least 1.
    bool starts_new_page(int level) const { return definition_.groups[level - 1].new_page; }

    void write(BandId band, int row) {
        sheet_rows_ += writer_.of_band(sheet_rows_, band_name(band), row);
    }

    void write_if_shown(BandId band, int row) {
        if (definition_.band_height(band) > 0)
            write(band, row);
    }

    /// A group that ends takes all the groups within it along.
    void change_groups(int row) {
        // The outermost level that changes settles everything. If level 2 of 3 changes at row 8,
        // trailers 3 and 2 are written for row 7, then headers 2 and 3 for row 8.
        for (int level = 1; level <= of_get_group_levels(); ++level) {
            if (source_.find_group_change(row, level) != row)
                continue;
            // A trailer belongs to the group that has ended, so it reads that group's last row.
            close_groups(level, row - 1);
            if (repeats_headers_)
                open_groups(level, row);
            return;
        }
    }

    void close_groups(int outermost, int last_row) {
        bool breaks_page = false;
        for (int level = of_get_group_levels(); level >= outermost; --level) {
            write_if_shown(group_trailer_band(level), last_row);
            breaks_page |= starts_new_page(level);
        }
        // Several levels may ask for a new page, but one break after the outermost trailer serves
        // them all. None is set once the sheet is full.
        if (breaks_page && sheet_rows_ < max_rows)
            sheet_.of_add_row_break(sheet_rows_);
    }

    void open_groups(int outermost, int first_row) {
        for (int level = outermost; level <= of_get_group_levels(); ++level)
            write_if_shown(group_header_band(level), first_row);
    }

    const DataStore& source_;
    const Definition& definition_;
    BandWriter& writer_;
    n_xls_worksheet& sheet_;
    bool repeats_headers_;
    bool ib_group_headers = true;
    int sheet_rows_ = 0;
};

} // namespace

int write_bands(const DataStore& source, const ExportOptions& options, BandWriter& writer,
                n_xls_worksheet& sheet) {
    return BandRun(source, options, writer, sheet).write_all();
}

} // namespace velquist::xls
