#pragma once

#include "runtime/core/nullable.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace velquist {

/// An exact decimal number of 34 significant digits, for money, prices and quantities.
///
/// It is always finite and below 10^34 in magnitude: an operation that would give anything else
/// throws `ArithmeticError`. All rounding is half away from zero. 1.50 and 1.5 are one number.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Integer, class = std::enable_if_t<!std::same_as<Integer, bool>>>
    constexpr Decimal(Integer whole) : Decimal(from_integer(whole, 0)) {}

    /// Reads "-12.5", "+.5" or "1e3", with blanks around it or not; null for any other text.
    static Nullable<Decimal> parse(std::string_view text);
    /// `units` × 10^-`places`: `from_scaled(1234, 2)` is 12.34.
    static constexpr Decimal from_scaled(std::int64_t units, int places) {
        return from_integer(units, -places);
    }

    /// The number rounded to `places` and counted in units of the last one: the form in which the
    /// database holds it. Throws if that needs more than 64 bits.
    std::int64_t to_scaled(int places) const;
    /// The whole part. Throws if that needs more than 64 bits.
    std::int64_t to_integer() const { return truncate().to_scaled(0); }
    /// Plain digits without an exponent or trailing zeros, the same in every locale: "-1234.5".
    std::string to_string() const;
    /// Rounded to exactly `places` places (0 or more): "-1234.50".
    std::string to_fixed(int places) const;

    /// Negative `places` reach the tens, the hundreds and so on.
    Decimal round(int places = 0) const;
    Decimal truncate(int places = 0) const;
    Decimal floor() const;
    Decimal ceiling() const;
    Decimal abs() const { return {high_ & ~sign_bit, low_}; }
    /// The remainder of the truncating division; it has this number's sign.
    Decimal mod(Decimal divisor) const;
    /// Exact for whole exponents, as long as the result fits the 34 digits.
    Decimal pow(Decimal exponent) const;

    bool is_zero() const { return (high_ & coefficient_mask) == 0 && low_ == 0; }
    bool is_negative() const { return (high_ & sign_bit) != 0 && !is_zero(); }
    bool is_integer() const { return truncate() == *this; }

    Decimal operator-() const { return {high_ ^ sign_bit, low_}; }
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend bool operator==(Decimal a, Decimal b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return compare(a, b); }

private:
    friend struct DecimalBits;

    // The IEEE 754 decimal128 layout: a sign, a biased exponent and a binary coefficient.
    static constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
    static constexpr int exponent_shift = 49;
    static constexpr int exponent_bias = 6176;
    static constexpr std::uint64_t coefficient_mask = (std::uint64_t{1} << exponent_shift) - 1;

    constexpr Decimal(std::uint64_t high, std::uint64_t low) : low_(low), high_(high) {}

    template <class Integer>
    static constexpr Decimal from_integer(Integer coefficient, int exponent) {
        const auto high = static_cast<std::uint64_t>(exponent + exponent_bias) << exponent_shift;
        const auto bits = static_cast<std::uint64_t>(coefficient);
        if constexpr (std::is_signed_v<Integer>) {
            if (coefficient < 0)
                return {high | sign_bit, 0 - bits};
        }
        return {high, bits};
    }

    static std::strong_ordering compare(Decimal a, Decimal b);

    std::uint64_t low_ = 0;
    std::uint64_t high_ = std::uint64_t{exponent_bias} << exponent_shift;
};

/// `0.10_dec` is exactly ten fen; the digits never pass through a double.
inline Decimal operator""_dec(const char* digits) {
    return *Decimal::parse(digits);
}

inline std::string to_string(Decimal number) {
    return number.to_string();
}

} // namespace velquist
