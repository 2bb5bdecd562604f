/*
 * Converts between UTF-8 and code page 936, and measures, cuts and orders text by its codes. ASCII
 * is handled directly; everything else goes through two lookup tables, which iconv fills when the
 * first such character or byte turns up. After that the tables are constant and iconv is not
 * called again.
 */
#include "runtime/core/code_page.h"

#include "runtime/core/error.h"
#include "runtime/core/unicode.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>

namespace velquist {
namespace {

constexpr char32_t first_non_ascii = 0x80;
// Serves both tables: 16-bit codes and the characters up to U+FFFF are each below it.
constexpr char32_t table_size = 0x10000;

/// The code page's characters beyond ASCII, both ways; 0 where there is none. A code is one byte,
/// or two with the lead byte high. Asking iconv once for all of them keeps sorting cheap.
class CodePage {
public:
    CodePage() {
        auto* const handle = iconv_open("UTF-8", "CP936");
        // iconv_open signals failure with -1, not with a null pointer.
        if (reinterpret_cast<std::intptr_t>(handle) == -1)
            throw RuntimeError("系统缺少简体中文代码页");
        // Closes the handle at the end of the constructor, also when `learn` throws.
        const std::unique_ptr<void, int (*)(iconv_t)> closer(handle, iconv_close);

        constexpr std::uint16_t euro_sign = 0x80;
        learn(handle, euro_sign);
        // The range also holds pairs that are no character, such as those with a trail byte of 0;
        // `learn` leaves their entries at 0.
        for (std::uint16_t code = 0x8140; code <= 0xFEFE; ++code)
            learn(handle, code);
    }

    // Characters from U+10000 up would index past the table, so they count as lacking.
    std::uint16_t code_of(char32_t character) const {
        return character < table_size ? codes_[character] : 0;
    }

    char32_t character_of(std::uint16_t code) const { return characters_[code]; }

    static std::string bytes_of(std::uint16_t code) {
        if (code <= 0xFF)
            return {static_cast<char>(code)};
        return {static_cast<char>(code >> 8), static_cast<char>(code)};
    }

private:
    void learn(iconv_t handle, std::uint16_t code) {
        auto bytes = bytes_of(code);
        std::array<char, 8> utf8{};
        char* in = bytes.data();
        char* out = utf8.data();
        std::size_t in_left = bytes.size();
        std::size_t out_left = utf8.size();
        // iconv answers -1 for an invalid or incomplete code and a positive count for inexact
        // conversions; an entry is made for exact ones alone.
        if (iconv(handle, &in, &in_left, &out, &out_left) != 0)
            return;
        std::string_view converted(utf8.data(), out);
        const auto character = take_character(converted);
        characters_[code] = static_cast<char16_t>(character);
        // `at` throws rather than write outside the table if a character lies beyond U+FFFF.
        codes_.at(character) = code;
    }

    // Indexed by character, while `characters_` is indexed by code.
    std::array<std::uint16_t, table_size> codes_{};
    std::array<char16_t, table_size> characters_{};
};

// Built on the first call, once even if several threads arrive together. If the constructor
// throws, the next call tries again.
const CodePage& code_page() {
    static const CodePage instance;
    return instance;
}

int width_of(char32_t character) {
    if (character < first_non_ascii)
        return 1;
    const auto code = code_page().code_of(character);
    // The code 0x80 takes one byte; a lacking character counts as two, although `to_cp936` writes
    // it as a single "?".
    return code != 0 && code <= 0xFF ? 1 : 2;
}

std::uint32_t rank_of(char32_t character) {
    if (character < first_non_ascii)
        return character;
    const auto code = code_page().code_of(character);
    // Added to the table size, a lacking character ranks above all codes: U+1F600 becomes 0x2F600,
    // while codes end at 0xFEFE.
    return code != 0 ? code : table_size + character;
}

} // namespace

std::string to_cp936(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const auto character = take_character(text);
        if (character < first_non_ascii)
            bytes += static_cast<char>(character);
        else if (const auto code = code_page().code_of(character))
            bytes += CodePage::bytes_of(code);
        else
            bytes += '?';
    }
    return bytes;
}

std::string from_cp936(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // After the last byte a 0 stands in for the trail. No pair ends in 0, so a lead byte cut
        // off at the end falls through to the last branch.
        const auto trail = static_cast<unsigned char>(i + 1 < bytes.size() ? bytes[i + 1] : 0);
        if (lead < first_non_ascii) {
            text += bytes[i];
        } else if (const auto wide = code_page().character_of(lead << 8 | trail)) {
            append_character(text, wide);
            // Steps over the trail byte, which the pair has used up.
            ++i;
        } else {
            // One byte is consumed here, so the following byte is read afresh: 0x81 0x20 gives "?"
            // and a blank.
            const auto narrow = code_page().character_of(lead);
            append_character(text, narrow != 0 ? narrow : U'?');
        }
    }
    return text;
}

int byte_length(std::string_view text) {
    int length = 0;
    while (!text.empty())
        length += width_of(take_character(text));
    return length;
}

std::string left_bytes(std::string_view text, int bytes) {
    std::size_t kept = 0;
    for (auto rest = text; !rest.empty() && bytes > 0;) {
        bytes -= width_of(take_character(rest));
        // A two-byte character with one byte left takes the count to -1 and is not kept: "a中b" cut
        // to 2 bytes gives "a". The limit counts code page bytes, but `kept` is an offset in the
        // UTF-8 text.
        if (bytes >= 0)
            kept = text.size() - rest.size();
    }
    return std::string(text.substr(0, kept));
}

std::strong_ordering collate(std::string_view a, std::string_view b) {
    auto rest_of_a = a;
    auto rest_of_b = b;
    while (!rest_of_a.empty() && !rest_of_b.empty()) {
        const auto from_a = take_character(rest_of_a);
        const auto from_b = take_character(rest_of_b);
        // The first differing character decides; ranks are looked up for that pair alone.
        if (from_a != from_b)
            return rank_of(from_a) <=> rank_of(from_b);
    }
    if (rest_of_a.empty() && rest_of_b.empty())
        return a <=> b; // Different malformed bytes read as the same character.
    // One text is the start of the other, and the one with nothing left comes first: "a" before
    // "ab".
    return rest_of_a.size() <=> rest_of_b.size();
}

} // namespace velquist
