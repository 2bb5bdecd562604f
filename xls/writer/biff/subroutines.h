#pragma once

#include "runtime/core/nullable.h"
#include "xls/writer/biff/record.h"

#include <concepts>

/// Single fields, and the preparation of text for the file. `Record` builds whole records.
namespace velquist::xls::n_xls_subroutines {

/// The low bytes of `value`, little-endian: one for the type 'C' or 'c', two for 'v', four for
/// 'V'. Any other type is reported and gives no bytes.
Blob of_pack(char type, std::uint32_t value);
Blob of_pack(char type, std::integral auto value) {
    return of_pack(type, static_cast<std::uint32_t>(value));
}
/// The eight bytes of `value` for the type 'd'. Any other type is reported and gives no bytes.
Blob of_pack(char type, double value);

/// Pairs of the digits 0-9 and A-F; any other character counts as 0, and an odd last digit is a
/// byte of its own. Null for the empty text.
Nullable<Blob> of_hex_to_blob(std::string_view digits);

/// Carriage returns directly before a line feed vanish; the others become line feeds.
std::string of_fix_newlines(std::string_view text);

/// From UTF-8, so that every character reaches the file.
std::u16string of_utf16_encode(std::string_view text);

/// From and to the bytes of a code page, as `n_cst_unicode` converts them.
std::u16string of_utf16_encode_cp(std::string_view bytes, int code_page);
std::string of_utf16_decode(std::u16string_view text);
std::string of_utf16_decode_cp(std::u16string_view text, int code_page);
std::string of_utf16_decode_default(std::u16string_view text, int code_page, char substitute);

} // namespace velquist::xls::n_xls_subroutines
