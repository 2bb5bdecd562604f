/*
 * Converts between code page bytes and UTF-16 by way of UTF-8, treating both known page numbers as
 * 936. The shorter forms delegate, and all encoding ends in of_utf16_to_ansi_default().
 */
#include "xls/writer/biff/unicode.h"

#include "runtime/core/code_page.h"
#include "runtime/core/unicode.h"

namespace velquist::xls::n_cst_unicode {
namespace {

constexpr int system_code_page = 0;
constexpr int simplified_chinese = 936;

bool is_known(int code_page) {
    return code_page == system_code_page || code_page == simplified_chinese;
}

} // namespace

std::u16string of_ansi_to_utf16(std::string_view bytes) {
    return of_ansi_to_utf16_cp(bytes, system_code_page);
}

std::u16string of_ansi_to_utf16_cp(std::string_view bytes, int code_page) {
    return is_known(code_page) ? to_utf16(from_cp936(bytes)) : u"";
}

std::string of_utf16_to_ansi(std::u16string_view text) {
    return of_utf16_to_ansi_cp(text, system_code_page);
}

std::string of_utf16_to_ansi_cp(std::u16string_view text, int code_page) {
    return of_utf16_to_ansi_default(text, code_page, '?');
}

std::string of_utf16_to_ansi_default(std::u16string_view text, int code_page, char substitute) {
    if (!is_known(code_page))
        return {};
    std::string bytes;
    // Without a NUL, find() gives npos and substr() keeps the whole text. Units are encoded one at
    // a time so that each can be checked for a substitute.
    for (const char16_t unit : text.substr(0, text.find(u'\0'))) {
        const auto encoded = to_cp936(from_utf16({&unit, 1}));
        // A "?" result is ambiguous: it is replaced only if the unit was not itself a question
        // mark.
        if (encoded == "?" && unit != u'?')
            bytes += substitute;
        else
            bytes += encoded;
    }
    return bytes;
}

} // namespace velquist::xls::n_cst_unicode
