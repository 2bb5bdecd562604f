#pragma once

#include "xls/convert/tables.h"

#include <vector>

namespace velquist::xls {

/// The kind of report, as far as the layout tells kinds apart.
enum class Processing { Other, Grid, Crosstab };

/// All that is known of a report's layout. The collection fills it, the layout stages place its
/// objects and lines on the sheet, and the band writers read it.
///
/// The stages sort and filter only selections of the tables, so objects and lines stay in the
/// order of their collection, which settles every tie.
struct Analysis {
    Processing processing = Processing::Other;
    Units is_units = Units::Layout;
    /// Both are in the report's units. Despite its name the first widens comparisons of heights,
    /// and the second those of horizontal positions.
    Length ii_x_tolerance = 0;
    Length ii_y_tolerance = 0;
    /// Whether vertical lines may bound the columns; once the columns are built, whether they do.
    bool ib_lines = true;
    int ii_first_column = 1;    ///< The table's first sheet column: 1, or 2 after a margin column.
    int ii_column_count = 0;    ///< The table's last sheet column.
    int il_frame_first_row = 0; ///< The first sheet row of the table area; 0 while unknown.
    bool ib_frame = false;
    bool ib_sparse = false;

    std::vector<BandRow> ids_bands;
    std::vector<ObjectRow> ids_objects; ///< Those of nested reports too, until the layout is done.
    std::vector<ObjectRow> ids_nested_objects;
    std::vector<ReportRow> ids_reports;
    std::vector<LineRow> ids_lines;
    std::vector<ColumnRow> ids_columns;     ///< From sheet column 1 on.
    std::vector<RowHeight> ids_row_heights; ///< Within a band, from the top down.
};

} // namespace velquist::xls
