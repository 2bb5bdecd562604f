#pragma once

#include "contracts/date_picker.h"

/// The text face of the date picker; `contracts/date_picker.h` has the two contracts.
namespace velquist::finance {

/// Empty for a combination of styles.
std::string f_getdate(const DatePicker& picker);

/// A part that is missing or unreadable counts as 1900-01-01 or as midnight. Null asks for no date.
bool f_setdate(DatePicker& picker, const Nullable<std::string>& text);

/// Cuts off and gives what stands before the first separator, or all of `source` if there is none.
std::string f_get_token(std::string& source, char separator);

} // namespace velquist::finance
