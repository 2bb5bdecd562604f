#pragma once

#include "runtime/data/layout.h"
#include "runtime/platform/locale.h"
#include "xls/convert/tables.h"

#include <string>
#include <string_view>

namespace velquist::xls {

/// The spreadsheet's number format for money, such as "¥#,##0.00". A file always spells its
/// separators "," and "."; the application that opens it shows those of its own locale.
std::string of_get_currency_format(const Currency& currency);

/// A display format as the spreadsheet spells it, for a value of `coltype`. The placeholders are
/// also replaced within the expression. A format for text, or no format, becomes the general one.
Property<std::string> of_map_format(Property<std::string> format, CellKind coltype,
                                    std::string_view currency_format);

} // namespace velquist::xls
