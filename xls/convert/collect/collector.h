#pragma once

#include "xls/convert/analysis.h"
#include "xls/convert/options.h"

namespace velquist {
class DataStore;
}

namespace velquist::xls {

class n_dwr_colors;

/// Reads the bands, lines and objects of `source` and of its nested reports into the working
/// tables, in the order of their definitions, and enters their constant colours in the palette.
/// Geometry that has an expression takes its value in `current_row`.
///
/// In a grid, whatever stands over a hidden column is hidden too, and stays so in `source`. A
/// nested report in other units than its parent's is left out with a message.
void collect_layout(DataStore& source, int current_row, const ExportOptions& options,
                    n_dwr_colors& colors, Analysis& analysis);

} // namespace velquist::xls
