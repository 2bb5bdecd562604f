/*
 * Converts unsigned 32-bit numbers to and from binary and hexadecimal text and combines their
 * bits. One local helper writes digits and another reads them; conversions from text to text pass
 * through the number between the two. A null operand gives a null result throughout.
 */
#include "finance/services/n_cst_numerical.h"

#include <charconv>
#include <functional>
#include <iterator>
#include <optional>

namespace velquist::finance {

namespace {

using Number = Numerical::Number;
using Text = Numerical::Text;

// Writes lower-case digits without prefix or leading zeros: 255 gives "ff" in base 16 and
// "11111111" in base 2.
Text digits_of(Number number, int base) {
    if (number.is_null())
        return null;
    // Base 2 needs the most room, 32 digits, and to_chars adds no terminator.
    char digits[32];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), *number, base).ptr;
    return std::string(std::begin(digits), end);
}

std::optional<std::uint32_t> digit_value(char character, int base) {
    int value = 0;
    if (character >= '0' && character <= '9')
        value = character - '0';
    else if (character >= 'a' && character <= 'f')
        value = character - 'a' + 10;
    else if (character >= 'A' && character <= 'F')
        value = character - 'A' + 10;
    else
        return std::nullopt;
    // Letters are recognised whatever the base, so it is here that "2" or "a" is refused in base
    // 2.
    if (value >= base)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

/// Up to the first character that is no digit of the base. Digits beyond 32 bits push the leading
/// ones out.
Number read_digits(const Text& text, int base) {
    if (text.is_null() || text->empty())
        return null;
    // Text that starts with no digit of the base therefore gives 0, whereas empty text gives null.
    std::uint32_t value = 0;
    for (const char character : *text) {
        const auto digit = digit_value(character, base);
        if (!digit)
            break;
        // In base 16 "1F" gives 1, then 1 * 16 + 15 = 31; "123456789" wraps to 0x23456789.
        value = value * static_cast<std::uint32_t>(base) + *digit;
    }
    return value;
}

template <class Operation>
Number bitwise(Number a, Number b, Operation operation) {
    if (a.is_null() || b.is_null())
        return null;
    return operation(*a, *b);
}

} // namespace

Text n_cst_numerical::of_ulong_to_hex(Number number) const {
    return digits_of(number, 16);
}

Text n_cst_numerical::of_binary_to_hex(const Text& binary_digits) const {
    return of_ulong_to_hex(of_binary_to_ulong(binary_digits));
}

Text n_cst_numerical::of_ulong_to_binary(Number number) const {
    return digits_of(number, 2);
}

Number n_cst_numerical::of_bit_and(Number a, Number b) const {
    return bitwise(a, b, std::bit_and<>());
}

Number n_cst_numerical::of_bit_not(Number number) const {
    if (number.is_null())
        return null;
    // All 32 bits flip, so 0 becomes 4294967295.
    return ~*number;
}

Number n_cst_numerical::of_bit_or(Number a, Number b) const {
    return bitwise(a, b, std::bit_or<>());
}

Number n_cst_numerical::of_bit_xor(Number a, Number b) const {
    return bitwise(a, b, std::bit_xor<>());
}

Number n_cst_numerical::of_to_ulong(const Text& digits, Nullable<std::int16_t> base) const {
    if (base == binary)
        return of_binary_to_ulong(digits);
    if (base == hexadecimal)
        return read_digits(digits, 16);
    // Any other base gives null, not an exception.
    return null;
}

Text n_cst_numerical::of_hex_to_binary(const Text& hex_digits) const {
    return of_ulong_to_binary(of_to_ulong(hex_digits, hexadecimal));
}

Number n_cst_numerical::of_binary_to_ulong(const Text& binary_digits) const {
    return read_digits(binary_digits, 2);
}

} // namespace velquist::finance
