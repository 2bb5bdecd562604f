#pragma once

#include <string>
#include <string_view>

/// Between the bytes of a code page and UTF-16. The code pages are 936 and 0, which stands for it;
/// any other gives an empty result.
namespace velquist::xls::n_cst_unicode {

/// A byte that starts no character becomes "?".
std::u16string of_ansi_to_utf16(std::string_view bytes);
std::u16string of_ansi_to_utf16_cp(std::string_view bytes, int code_page);

/// The result ends before the first NUL. A unit that the code page lacks becomes "?", or
/// `substitute`.
std::string of_utf16_to_ansi(std::u16string_view text);
std::string of_utf16_to_ansi_cp(std::u16string_view text, int code_page);
std::string of_utf16_to_ansi_default(std::u16string_view text, int code_page, char substitute);

} // namespace velquist::xls::n_cst_unicode
