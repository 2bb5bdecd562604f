#pragma once

#include "xls/convert/analysis.h"

/// The stages that turn collected geometry into sheet rows and columns. They run once each, in the
/// order given here, and accept any geometry.
namespace velquist::xls {

/// Orders the ends of every line, tells horizontal from vertical ones, and adds a pseudo object to
/// each empty area between two horizontal lines.
void of_prepare_lines(Analysis& analysis);

/// Fills `ids_columns` and settles `ii_first_column` and `ib_lines`. Throws a `RuntimeError`, with
/// a text for the operator, when the report needs more columns than a sheet holds.
void of_build_columns(Analysis& analysis);

/// Gives every object, line and nested-report control its rows and columns, and sets
/// `ii_column_count`.
void of_compute_grid(Analysis& analysis);

/// Gives every band its range of rows and fills `ids_row_heights`.
void of_compute_row_heights(Analysis& analysis);

} // namespace velquist::xls
