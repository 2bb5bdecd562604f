#pragma once

#include <string>
#include <string_view>

/// UTF-8 and UTF-16. Malformed input never fails: each bad unit reads as U+FFFD.
namespace velquist {

inline constexpr char32_t replacement_character = 0xFFFD;

/// Takes the first character off `text`, which must not be empty.
char32_t take_character(std::string_view& text);
void append_character(std::string& text, char32_t character);

std::u16string to_utf16(std::string_view text);
std::string from_utf16(std::u16string_view units);

constexpr bool is_high_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool is_low_surrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace velquist
