/*
 * Packs single values into little-endian bytes and prepares text for the file. The of_pack()
 * overloads pick a width by type letter and share field(), while the UTF-16 functions merely
 * forward to to_utf16() or n_cst_unicode.
 */
#include "xls/writer/biff/subroutines.h"

#include "runtime/core/message_box.h"
#include "runtime/core/unicode.h"
#include "xls/writer/biff/unicode.h"

namespace velquist::xls::n_xls_subroutines {
namespace {

Blob field(std::uint64_t value, int width) {
    Blob bytes;
    append_little_endian(bytes, value, width);
    return bytes;
}

// Gives an empty Blob after the message instead of throwing, so the caller carries on with no
// bytes for that field.
Blob refuse_type(char type, const std::string& value_type) {
    message_box("Error", std::string("Invalid argument type in of_pack('") + type + "', " +
                             value_type + ")");
    return {};
}

std::size_t digit_value(char digit) {
    // Lower-case letters are not in the list and therefore count as 0 too.
    const auto value = std::string_view("0123456789ABCDEF").find(digit);
    return value == std::string_view::npos ? 0 : value;
}

} // namespace

// The case of the letter matters for two and four bytes: 0x12345 packs as 45 23 for 'v' but as 45
// 23 01 00 for 'V'.
Blob of_pack(char type, std::uint32_t value) {
    switch (type) {
    case 'C':
    case 'c':
        return field(value, 1);
    case 'v':
        return field(value, 2);
    case 'V':
        return field(value, 4);
    default:
        return refuse_type(type, "ulong");
    }
}

Blob of_pack(char type, double value) {
    return type == 'd' ? field(std::bit_cast<std::uint64_t>(value), 8)
                       : refuse_type(type, "double");
}

Nullable<Blob> of_hex_to_blob(std::string_view digits) {
    if (digits.empty())
        return null;
    Blob bytes;
    for (std::size_t start = 0; start < digits.size(); start += 2) {
        std::size_t value = 0;
        // At an odd end substr() yields a single digit, so "1F3" gives the bytes 0x1F and 0x03.
        for (const char digit : digits.substr(start, 2))
            value = 16 * value + digit_value(digit);
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string of_fix_newlines(std::string_view text) {
    std::string fixed;
    fixed.reserve(text.size());
    std::size_t returns = 0;
    // Returns are counted, not written, because the next other character decides their fate:
    // "a\r\r\nb" becomes "a\nb", but "a\r\rb" becomes "a\n\nb".
    for (const char character : text) {
        if (character == '\r') {
            ++returns;
            continue;
        }
        if (returns > 0 && character != '\n')
            fixed.append(returns, '\n');
        returns = 0;
        fixed += character;
    }
    // Returns at the very end have no later character to flush them, so they are written here.
    fixed.append(returns, '\n');
    return fixed;
}

std::u16string of_utf16_encode(std::string_view text) {
    return to_utf16(text);
}

std::u16string of_utf16_encode_cp(std::string_view bytes, int code_page) {
    return n_cst_unicode::of_ansi_to_utf16_cp(bytes, code_page);
}

std::string of_utf16_decode(std::u16string_view text) {
    return n_cst_unicode::of_utf16_to_ansi(text);
}

std::string of_utf16_decode_cp(std::u16string_view text, int code_page) {
    return n_cst_unicode::of_utf16_to_ansi_cp(text, code_page);
}

std::string of_utf16_decode_default(std::u16string_view text, int code_page, char substitute) {
    return n_cst_unicode::of_utf16_to_ansi_default(text, code_page, substitute);
}

} // namespace velquist::xls::n_xls_subroutines
