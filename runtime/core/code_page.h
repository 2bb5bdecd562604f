#pragma once

#include <compare>
#include <string>
#include <string_view>

/// Code page 936, for the results that depend on its bytes. All other text is UTF-8.
namespace velquist {

/// A character that the code page lacks becomes "?".
std::string to_cp936(std::string_view text);
/// A byte that starts no character becomes "?".
std::string from_cp936(std::string_view bytes);

/// The length in code page bytes; a character that the code page lacks counts as two.
int byte_length(std::string_view text);
/// The longest run of whole characters at the start of `text` that fits in `bytes` of them.
std::string left_bytes(std::string_view text, int bytes);

/// The order of all lists: that of the code page, which for common characters is pinyin order.
/// Characters that it lacks come last. Only equal texts compare as equal.
std::strong_ordering collate(std::string_view a, std::string_view b);

/// `collate` as a comparator, for `std::sort` and `std::map`.
struct Collated {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return collate(a, b) < 0; }
};

} // namespace velquist
