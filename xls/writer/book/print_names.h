#pragma once

#include "xls/writer/sheet/page_setup.h"

/// Print areas and titles are built-in names, whose formulas point into a list of references to
/// the workbook's own sheets. Both functions give whole records, continued where they need it.
namespace velquist::xls {

/// SUPBOOK and EXTERNSHEET.
Blob pack_extern_refs(std::size_t sheet_count);
/// The NAME records: the print areas of all sheets, then their titles.
Blob pack_print_names(const std::vector<PrintRanges>& sheets);

} // namespace velquist::xls
