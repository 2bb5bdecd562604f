#pragma once

#include "xls/convert/analysis.h"
#include "xls/convert/selection.h"

namespace velquist::xls {

/// What stands in one band of one report. Bands are laid out independently of each other, apart
/// from the columns that they share.
struct BandContents {
    std::string reportname;
    std::string band;
    Selection<ObjectRow> objects;        ///< In collection order.
    Selection<LineRow> horizontal_lines; ///< From the top down.
    Selection<LineRow> vertical_lines;   ///< From left to right.
};

/// Every band that holds an object or a line, by the name of its report and then its own.
std::vector<BandContents> contents_by_band(Analysis& analysis);

} // namespace velquist::xls
