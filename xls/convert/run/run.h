#pragma once

#include "xls/convert/options.h"

namespace velquist {
class DataStore;
}

namespace velquist::xls {

class n_xls_workbook;

/// Adds a sheet that looks like the report in `source` to an open workbook. Throws `RuntimeError`,
/// with a text for the operator, if the report needs more rows or columns than a sheet holds.
/// `of_analyse` tells what `current_row` is for, and what changes in `source`.
void write_report(DataStore& source, int current_row, const ExportOptions& options,
                  n_xls_workbook& workbook);

} // namespace velquist::xls
