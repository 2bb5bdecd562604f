#pragma once

#include "xls/convert/options.h"

namespace velquist {
class DataStore;
}

namespace velquist::xls {

class BandWriter;
class n_xls_worksheet;

/// Writes the bands of `source` in the order in which they are read, from the header to the
/// summary, with a page break after each group that asks for one. Answers the sheet rows used.
int write_bands(const DataStore& source, const ExportOptions& options, BandWriter& writer,
                n_xls_worksheet& sheet);

} // namespace velquist::xls
