#pragma once

#include "xls/convert/analysis.h"
#include "xls/convert/options.h"

namespace velquist::xls {

/// Settles where the table begins within the main report's header, once the grid is computed.
///
/// With `ib_title_row` it begins on the row of the title object, or else of the topmost heading,
/// and the objects from there down are stretched to fill the header without gaps. It never begins
/// above the end of the report's title.
void settle_table_top(const ExportOptions& options, Analysis& analysis);

} // namespace velquist::xls
