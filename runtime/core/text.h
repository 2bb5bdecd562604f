#pragma once

#include "runtime/core/nullable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Functions on UTF-8 text. Lengths and positions count characters, from 1, so that no cut falls
/// inside one; `code_page.h` has those that count bytes. Letter case means that of ASCII.
namespace velquist {

int length(std::string_view text);
/// These three give as much as there is, and nothing for a count or a start below 1.
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
std::string mid(std::string_view text, int start, int count = INT32_MAX);
/// Where `wanted` first stands at or after `start`; 0 if it does not, or is empty.
int pos(std::string_view text, std::string_view wanted, int start = 1);

/// Without the ASCII white space at both ends.
std::string trim(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

std::string replace_all(std::string_view text, std::string_view old_text,
                        std::string_view new_text);
/// The pieces between separators, empty ones included; none for the empty text.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// One or more of the digits 0 to 9 and nothing else.
bool is_digits(std::string_view text);
/// A number that is not negative, with zeros in front up to `width` digits.
std::string zero_padded(std::int64_t number, int width);
/// The first `width` characters of a counter plus one, with zeros in front; null if all are "9".
/// A character that is no digit becomes "0" and ends the carry.
Nullable<std::string> next_serial(std::string_view counter, int width);
/// The whole part of the number in `text`; 0 if it holds none, or one beyond 32 bits.
int to_long(std::string_view text);

} // namespace velquist
