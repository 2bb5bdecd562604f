#pragma once

#include "xls/convert/analysis.h"
#include "xls/convert/options.h"

namespace velquist {
class DataStore;
}

namespace velquist::xls {

class n_dwr_colors;

/// Collects the layout of `source` and places it on the sheet's rows and columns. A crosstab is
/// made static and stays so; `collect_layout` tells what else changes, and what `current_row` is
/// for. Throws `RuntimeError` if the report needs more columns than a sheet holds.
Analysis of_analyse(DataStore& source, int current_row, const ExportOptions& options,
                    n_dwr_colors& colors);

} // namespace velquist::xls
