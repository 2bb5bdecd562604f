#pragma once

#include "xls/convert/layout/band_contents.h"

/// The steps of `of_compute_grid`, in the order in which it runs them. Those that take a band
/// change only the objects or lines of that band.
namespace velquist::xls::grid {

/// Records the nearest line on each side of every object, and the columns between its side lines.
void find_bordering_lines(const Analysis& analysis, const BandContents& band);

/// Numbers the rows: an object starts below the objects that lie wholly above it.
void span_rows(const Analysis& analysis, const BandContents& band);

/// Lays every object against the columns, unless it stands alone between two vertical lines.
void span_columns(const Analysis& analysis, const BandContents& band);

/// Stretches the cells of a ruled table so that those along one line start or end on one row.
void align_boxes(const Analysis& analysis, const BandContents& band);

/// Stacks a crosstab's header levels into the one band "header".
void stack_header_levels(Analysis& analysis);

/// Gives every line the rows and columns of the cells that it runs along.
void place_lines(const Analysis& analysis, const BandContents& band);

/// Settles objects that claim the same cell: one gives way, or both are written into it.
void resolve_overlaps(const Analysis& analysis, const BandContents& band);

/// The columns that hold the report, from left to right: all but the margin column.
Selection<const ColumnRow> table_columns(const Analysis& analysis);

/// Whether a horizontal line runs above or below some of the object; touching is not enough.
inline bool runs_along(const LineRow& line, const ObjectRow& object) {
    return line.x1 < object.x2() && line.x2 > object.x;
}

} // namespace velquist::xls::grid
