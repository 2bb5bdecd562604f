/*
 * Carries out `Decimal` arithmetic with the bid128 functions, on numbers of up to 34 digits.
 * Operands pass through `DecimalBits::of`, and results come back through `in_range`, which turns
 * what cannot be kept into null; `compute` throws for that, `parse` hands it on. Ties round away
 * from zero, except where `truncate`, `floor` and `ceiling` set their own direction. Text and
 * scaled integers are made here from coefficient and exponent.
 */
#include "runtime/core/decimal.h"

#include "runtime/core/text.h"

#include <bid_conf.h>
#include <bid_functions.h>

#include <algorithm>
#include <limits>

namespace velquist {

// 34 digits need 113 bits, more than a 64-bit integer holds.
__extension__ using Coefficient = unsigned __int128;

/// The bridge between `Decimal` and the arithmetic library.
struct DecimalBits {
    // The library keeps the low word first.
    static BID_UINT128 of(Decimal number) { return {{number.low_, number.high_}}; }

    static int exponent(Decimal number) {
        // `abs` clears the sign bit, which would otherwise be shifted down into the exponent.
        return static_cast<int>(number.abs().high_ >> Decimal::exponent_shift) -
               Decimal::exponent_bias;
    }

    // The value is coefficient times ten to the exponent: 2.50 may be held as 250 with exponent
    // -2.
    static Coefficient coefficient(Decimal number) {
        return Coefficient{number.high_ & Decimal::coefficient_mask} << 64 | number.low_;
    }

    /// Null for an infinity, a NaN or a magnitude of 10^34 and above.
    static Nullable<Decimal> in_range(BID_UINT128 bits) {
        // The two bits below the sign, both set in an infinity or a NaN.
        constexpr std::uint64_t special = std::uint64_t{3} << 61;
        const Decimal number(bits.w[1], bits.w[0]);
        if ((number.high_ & special) == special)
            return null;
        // Any zero becomes the default one, without a sign or a leftover exponent, so that -0.004
        // rounded to two places does not print a minus.
        if (number.is_zero())
            return Decimal();
        // With an exponent of 0 or less, 34 digits cannot reach 10^34, so the comparison is needed
        // for positive exponents alone.
        if (exponent(number) > 0 && number.abs() >= Decimal::from_scaled(1, -34))
            return null;
        return number;
    }
};

namespace {

constexpr int precision = 34;
constexpr _IDEC_round half_away_from_zero = BID_ROUNDING_TIES_AWAY;

[[noreturn]] void overflow() {
    throw ArithmeticError("数值超出范围");
}

// Called before dividing, so that a zero divisor gets its own message and not the one for
// overflow.
void require_divisor(Decimal divisor) {
    if (divisor.is_zero())
        throw ArithmeticError("除数为零");
}

/// Runs one operation of the library. Its status flags say nothing that the result does not.
template <class Operation, class... Mode>
Decimal compute(Operation operation, Decimal a, Decimal b, Mode... mode) {
    _IDEC_flags flags = 0;
    const auto result =
        DecimalBits::in_range(operation(DecimalBits::of(a), DecimalBits::of(b), mode..., &flags));
    if (result.is_null())
        overflow();
    return *result;
}

Decimal rounded(Decimal number, int places, _IDEC_round mode) {
    // The number already has no more places than asked for. It is not padded: 2.5 rounded to 2
    // places keeps its exponent of -1.
    if (places >= -DecimalBits::exponent(number))
        return number;
    // Quantizing to 0.01 makes 2.345 into 2.35 when ties go away from zero. Negative places round
    // left of the point: -2 turns 1250 into 1300. The unit stops at 10^35, at which every
    // permitted number already rounds to zero.
    const auto last_place = Decimal::from_scaled(1, std::max(places, -precision - 1));
    return compute(bid128_quantize, number, last_place, mode);
}

std::string digits_of(Coefficient coefficient) {
    constexpr int low_digits = 18;
    constexpr std::uint64_t split = 1'000'000'000'000'000'000;
    if (coefficient < split)
        return std::to_string(static_cast<std::uint64_t>(coefficient));
    // `std::to_string` takes no 128-bit integer, so the digits are made in two parts. The lower
    // one keeps its leading zeros: 10^18 + 5 is "1" followed by "000000000000000005".
    return std::to_string(static_cast<std::uint64_t>(coefficient / split)) +
           zero_padded(static_cast<std::int64_t>(coefficient % split), low_digits);
}

bool skip_one_of(std::string_view& text, std::string_view characters) {
    const bool found = !text.empty() && characters.find(text.front()) != std::string_view::npos;
    // Nothing is removed when nothing matches, so callers skip an optional sign by ignoring the
    // answer.
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::size_t skip_digits(std::string_view& text) {
    std::size_t count = 0;
    while (skip_one_of(text, "0123456789"))
        ++count;
    return count;
}

/// The library also reads "inf", "nan" and numbers with a tail, and trusts the text's length.
bool is_plain_number(std::string_view text) {
    constexpr std::size_t longest_text = 200;
    constexpr std::size_t longest_exponent = 3;
    if (text.size() > longest_text)
        return false;
    skip_one_of(text, "+-");
    // Digits on both sides of the point are counted together: "5." and ".5" pass, "." does not.
    auto digits = skip_digits(text);
    if (skip_one_of(text, "."))
        digits += skip_digits(text);
    if (skip_one_of(text, "eE")) {
        skip_one_of(text, "+-");
        const auto exponent_digits = skip_digits(text);
        // "1e" and "1e1234" are refused here.
        if (exponent_digits == 0 || exponent_digits > longest_exponent)
            return false;
    }
    return digits > 0 && text.empty();
}

// Squares the base for each binary digit of the exponent and multiplies in those that are set: for
// 5, binary 101, base and base^4. An exponent of 0 gives 1.
Decimal whole_power(Decimal base, std::uint64_t exponent) {
    Decimal result = 1;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            result *= base;
        // The square after the last digit would go unused, yet could overflow: 10^20 to the power
        // 1 must not compute 10^40.
        if (exponent > 1)
            base *= base;
    }
    return result;
}

} // namespace

Nullable<Decimal> Decimal::parse(std::string_view text) {
    auto number = trim(text);
    if (!is_plain_number(number))
        return null;
    _IDEC_flags flags = 0;
    // The library reads up to the terminating zero, so `number` must be a string of its own.
    // Digits beyond the 34th are rounded.
    return DecimalBits::in_range(bid128_from_string(number.data(), half_away_from_zero, &flags));
}

std::int64_t Decimal::to_scaled(int places) const {
    constexpr Coefficient largest = std::numeric_limits<std::int64_t>::max();
    const auto number = round(places);
    auto units = DecimalBits::coefficient(number);
    // Supplies the places that the number lacks: 12.5 at 2 places is 125 with one zero due, so
    // 1250. Stopping once the limit is passed keeps the 128-bit product from wrapping round.
    for (int zeros = DecimalBits::exponent(number) + places; zeros > 0 && units <= largest; --zeros)
        units *= 10;
    // The limit applies to the magnitude, so the lowest `int64_t`, -2^63, is refused as well.
    if (units > largest)
        overflow();
    const auto magnitude = static_cast<std::int64_t>(units);
    return number.is_negative() ? -magnitude : magnitude;
}

std::string Decimal::to_string() const {
    const int places = std::max(0, -DecimalBits::exponent(*this));
    auto text = to_fixed(places);
    // Zeros are stripped only after a point: 2.50 becomes "2.5" and 3.00 becomes "3", but 100
    // keeps its zeros.
    if (places > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string Decimal::to_fixed(int places) const {
    const auto number = round(places);
    auto text = digits_of(DecimalBits::coefficient(number));
    // Fills up places that rounding did not add: 2.5 at 2 places goes from "25" to "250". A zero
    // is left to the padding below.
    if (!number.is_zero())
        text.append(DecimalBits::exponent(number) + places, '0');
    if (places > 0) {
        // Ensures a digit before the point: 0.05 at 2 places goes from "5" to "005", then "0.05".
        text.insert(0, std::max<std::ptrdiff_t>(0, places + 1 - std::ssize(text)), '0');
        text.insert(text.size() - places, 1, '.');
    }
    return number.is_negative() ? '-' + text : text;
}

Decimal Decimal::round(int places) const {
    return rounded(*this, places, half_away_from_zero);
}

Decimal Decimal::truncate(int places) const {
    return rounded(*this, places, BID_ROUNDING_TO_ZERO);
}

// Rounds towards minus infinity: -2.5 gives -3, where `truncate` and `ceiling` give -2.
Decimal Decimal::floor() const {
    return rounded(*this, 0, BID_ROUNDING_DOWN);
}

Decimal Decimal::ceiling() const {
    return rounded(*this, 0, BID_ROUNDING_UP);
}

Decimal Decimal::mod(Decimal divisor) const {
    require_divisor(divisor);
    // The remainder is exact, hence no rounding mode, and takes the sign of the dividend: -7 mod 3
    // is -1.
    return compute(bid128_fmod, *this, divisor);
}

Decimal Decimal::pow(Decimal exponent) const {
    if (exponent.is_negative())
        return 1 / pow(-exponent);
    // Whole exponents are multiplied out, which also allows a negative base and stays exact while
    // the product fits 34 digits.
    if (exponent.is_integer())
        return whole_power(*this, exponent.to_integer());
    if (is_negative())
        throw ArithmeticError("负数不能求小数次方");
    // The library's last digits are approximate; without them 6.25 ^ 0.5 is exactly 2.5.
    const auto result = compute(bid128_pow, *this, exponent, half_away_from_zero);
    constexpr int doubtful_digits = 4;
    const auto digits = static_cast<int>(digits_of(DecimalBits::coefficient(result)).size());
    // Keeps 30 significant digits. A root such as 2.5 with 34 digits has exponent -33, so it is
    // rounded to 34 - 4 - 34 + 33 = 29 places after its one leading digit.
    return result.round(precision - doubtful_digits - digits - DecimalBits::exponent(result));
}

Decimal& Decimal::operator+=(Decimal other) {
    // `compute` throws before the assignment, so an overflow leaves the left operand as it was;
    // the same holds for the two operators below.
    return *this = compute(bid128_add, *this, other, half_away_from_zero);
}

Decimal& Decimal::operator*=(Decimal other) {
    return *this = compute(bid128_mul, *this, other, half_away_from_zero);
}

Decimal& Decimal::operator/=(Decimal other) {
    require_divisor(other);
    return *this = compute(bid128_div, *this, other, half_away_from_zero);
}

std::strong_ordering Decimal::compare(Decimal a, Decimal b) {
    _IDEC_flags flags = 0;
    // Compares values, not bits: 2.5 and 2.50 are equal though stored differently. As `in_range`
    // admits no NaN, a result neither equal nor less is greater.
    if (bid128_quiet_equal(DecimalBits::of(a), DecimalBits::of(b), &flags))
        return std::strong_ordering::equal;
    return bid128_quiet_less(DecimalBits::of(a), DecimalBits::of(b), &flags)
               ? std::strong_ordering::less
               : std::strong_ordering::greater;
}

} // namespace velquist
