#pragma once

#include "contracts/functions.h"

namespace velquist::finance {

/// The binary and hexadecimal texts of unsigned 32-bit numbers, and their bits. The two that
/// convert from one base to another go through the others, as a descendant has overridden them.
class n_cst_numerical : public Numerical {
public:
    Text of_ulong_to_hex(Number number) const override;
    Text of_binary_to_hex(const Text& binary_digits) const override;
    Text of_ulong_to_binary(Number number) const override;
    Number of_bit_and(Number a, Number b) const override;
    Number of_bit_not(Number number) const override;
    Number of_bit_or(Number a, Number b) const override;
    Number of_bit_xor(Number a, Number b) const override;
    Number of_to_ulong(const Text& digits, Nullable<std::int16_t> base) const override;
    Text of_hex_to_binary(const Text& hex_digits) const override;
    Number of_binary_to_ulong(const Text& binary_digits) const override;
};

} // namespace velquist::finance
