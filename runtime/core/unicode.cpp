/*
 * Converts between UTF-8, single characters and UTF-16. Both directions pass through whole
 * characters, and malformed input becomes the replacement character instead of an error, so a
 * conversion always runs to its end.
 */
#include "runtime/core/unicode.h"

#include <array>
#include <bit>

namespace velquist {
namespace {

constexpr char32_t first_supplementary = 0x10000;
constexpr char32_t last_character = 0x10FFFF;

/// The smallest character that needs two, three and four bytes, indexed by that count.
constexpr std::array<char32_t, 5> smallest_of_length{0, 0, 0x80, 0x800, first_supplementary};

} // namespace

// `text` must not be empty. On malformed input only the lead byte is consumed, so callers always
// advance and reading resumes at the very next byte.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, 3 for 0xE4. Exactly one marks a
    // continuation byte, which cannot start a character.
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacement_character;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacement_character;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses longer encodings than needed, values past the last character, and surrogates.
    if (character < smallest_of_length[length] || character > last_character ||
        is_high_surrogate(character) || is_low_surrogate(character))
        return replacement_character;
    text.remove_prefix(length - 1);
    return character;
}

void append_character(std::string& text, char32_t character) {
    int length = 4;
    while (character < smallest_of_length[length])
        --length;
    // Only the low byte survives the cast: 0xFF00 >> 3 is 0x1FE0, which leaves the marker 0xE0 for
    // three bytes.
    const unsigned lead_marker = length == 1 ? 0 : 0xFF00U >> length;
    int shift = 6 * (length - 1);
    text += static_cast<char>(lead_marker | character >> shift);
    while ((shift -= 6) >= 0)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u16string to_utf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const auto character = take_character(text);
        if (character < first_supplementary) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its low ten 0xDE00.
            // The subtraction leaves those ten unchanged, so the next line can skip it.
            units += static_cast<char16_t>(0xD800 + ((character - first_supplementary) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

std::string from_utf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // `++i` below consumes the second half of the pair; a surrogate without its partner is
        // replaced.
        if (is_high_surrogate(character) && i + 1 < units.size() && is_low_surrogate(units[i + 1]))
            character = first_supplementary + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
        else if (is_high_surrogate(character) || is_low_surrogate(character))
            character = replacement_character;
        append_character(text, character);
    }
    return text;
}

} // namespace velquist
