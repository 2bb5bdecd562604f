/*
 * Works on UTF-8 views and returns new strings. The functions that count characters step through
 * the text with `take_character`, so their cost grows with its length, and a malformed byte counts
 * as one character. Searching, splitting and case mapping work on bytes, which is enough because
 * ASCII bytes never occur inside a multi-byte character.
 */
#include "runtime/core/text.h"

#include "runtime/core/decimal.h"
#include "runtime/core/unicode.h"

#include <algorithm>

namespace velquist {
namespace {

// The view returned ends where `text` ends, so its size tells how many bytes to cut. A count below
// 1 removes nothing.
std::string_view without_first(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count)
        take_character(text);
    return text;
}

char upper_of(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower_of(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

} // namespace

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        take_character(text);
    return count;
}

std::string left(std::string_view text, int count) {
    text.remove_suffix(without_first(text, count).size());
    return std::string(text);
}

// A count above the length makes the difference negative, which keeps the whole text. A negative
// count is raised to 0 and gives nothing.
std::string right(std::string_view text, int count) {
    return std::string(without_first(text, length(text) - std::max(count, 0)));
}

std::string mid(std::string_view text, int start, int count) {
    return start < 1 ? std::string() : left(without_first(text, start - 1), count);
}

int pos(std::string_view text, std::string_view wanted, int start) {
    if (start < 1 || wanted.empty())
        return 0;
    const auto rest = without_first(text, start - 1);
    const auto offset = rest.find(wanted);
    // Turns the byte offset back into characters: "a" in "中a" lies at byte 3, after one character,
    // so the answer is 2.
    return offset == std::string_view::npos ? 0 : start + length(rest.substr(0, offset));
}

std::string trim(std::string_view text) {
    constexpr std::string_view white_space = " \t\r\n";
    const auto first = text.find_first_not_of(white_space);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(white_space) - first + 1));
}

std::string upper(std::string_view text) {
    return mapped(text, upper_of);
}

std::string lower(std::string_view text) {
    return mapped(text, lower_of);
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower_of(x) == lower_of(y); });
}

// Inserted text is not searched again: "aa" to "a" turns "aaa" into "aa". An empty `old_text`
// would match forever and leaves the text as it is.
std::string replace_all(std::string_view text, std::string_view old_text,
                        std::string_view new_text) {
    std::string result;
    while (!old_text.empty()) {
        const auto found = text.find(old_text);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(new_text);
        text.remove_prefix(found + old_text.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The `<=` yields the empty piece after a trailing separator: "a," gives "a" and "".
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

bool is_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string zero_padded(std::int64_t number, int width) {
    auto digits = std::to_string(number);
    return digits.insert(0, std::max<std::ptrdiff_t>(0, width - std::ssize(digits)), '0');
}

Nullable<std::string> next_serial(std::string_view counter, int width) {
    std::string serial(counter.substr(0, width));
    serial.insert(0, width - serial.size(), '0');
    // The nines at the end are the digits that carry. "0199" stops at the 1, which becomes 2, and
    // the cut tail is refilled with zeros: "0200".
    const auto last = serial.find_last_not_of('9');
    if (last == std::string::npos)
        return null;
    serial[last] = is_digits(serial.substr(last, 1)) ? static_cast<char>(serial[last] + 1) : '0';
    serial.resize(last + 1);
    return serial.append(width - serial.size(), '0');
}

int to_long(std::string_view text) {
    // Truncated before the range check, so "2147483647.9" still fits. The check in turn keeps the
    // narrowing from losing bits.
    const auto whole = Decimal::parse(text).value_or(0).truncate();
    return whole >= INT32_MIN && whole <= INT32_MAX ? static_cast<int>(whole.to_integer()) : 0;
}

} // namespace velquist
