/*
 * Converts text to and from a Base64 variant over its code page 936 bytes. Encoding cuts the bytes
 * into groups of three and decoding cuts the digits into groups of four; each group is handled on
 * its own through a 24-bit number.
 */
#include "calvix/services/nvo_encrypt.h"

#include "runtime/core/code_page.h"

#include <cstdint>

namespace velquist::calvix {

namespace {

constexpr std::string_view is_alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';

/// Three bytes make the same 24 bits as four digits.
constexpr std::size_t bytes_per_group = 3;
constexpr std::size_t digits_per_group = 4;

std::string encode_group(std::string_view bytes) {
    std::uint32_t bits = 0;
    // The first byte takes the top eight bits, and bytes that a short group lacks stay 0.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bits |= static_cast<unsigned char>(bytes[i]) << (16 - 8 * i);
    std::string digits;
    for (const int shift : {18, 12, 6, 0}) {
        // The bytes 1, 2, 3 give the values 0, 16, 8, 3 and so "QID", not "AQID". In a short group
        // this test also drops the digits that the padding replaces.
        if (const auto value = bits >> shift & 0x3f; value != 0)
            digits += is_alphabet[value];
    }
    return digits.append(bytes_per_group - bytes.size(), padding);
}

std::string decode_group(std::string_view digits) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (const auto value = is_alphabet.find(digits[i]); value != std::string_view::npos)
            bits |= value << (18 - 6 * i);
    }
    std::string bytes{static_cast<char>(bits >> 16), static_cast<char>(bits >> 8)};
    if (digits.size() == digits_per_group)
        bytes += static_cast<char>(bits);
    // "QQ" decodes to the bytes 0x41 and 0; the second is just filler from the short group and
    // goes here.
    std::erase(bytes, '\0');
    return bytes;
}

} // namespace

std::string nvo_encrypt::of_base64_encode(std::string_view text) const {
    const auto bytes = to_cp936(text);
    std::string digits;
    for (std::size_t start = 0; start < bytes.size(); start += bytes_per_group)
        digits += encode_group(bytes.substr(start, bytes_per_group));
    return digits;
}

std::string nvo_encrypt::of_base64_decode(std::string_view text) const {
    while (text.ends_with(padding))
        text.remove_suffix(1);
    std::string bytes;
    for (std::size_t start = 0; start < text.size(); start += digits_per_group)
        bytes += decode_group(text.substr(start, digits_per_group));
    // Converted only once all groups are joined, because a two-byte character may be split between
    // two groups.
    return from_cp936(bytes);
}

} // namespace velquist::calvix
