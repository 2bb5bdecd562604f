#pragma once

#include "xls/convert/analysis.h"

namespace velquist {
struct Definition;
}

namespace velquist::xls {

class n_xls_worksheet;

/// Keeps the header's rows in view and repeats them on every page, as `ii_freeze_header` asks.
void freeze_header(const Analysis& analysis, int ii_freeze_header, n_xls_worksheet& sheet);

/// Paper, orientation, zoom and margins. The sheet refuses an absurd zoom with a message.
void copy_print_setup(const Definition& definition, n_xls_worksheet& sheet);

} // namespace velquist::xls
