/*
 * Checks the conversions between 32-bit unsigned numbers and their binary and hexadecimal digits,
 * and the bitwise operations on such numbers. Tables pair inputs with results, and null or empty
 * input is expected to come out as null. The last test derives from the class to show which of its
 * conversions run through virtual methods.
 */
#include "contracts/functions.h"
#include "finance/services/n_cst_numerical.h"
#include "tests/support/testing.h"

namespace velquist::test {
namespace {

using Number = Numerical::Number;
using Text = Numerical::Text;

// Made at the first call and shared by the tests, which is possible because they call nothing but
// const methods on it.
const Numerical& numerical() {
    static const auto object = create_n_cst_numerical();
    return *object;
}

constexpr std::uint32_t all_bits = 4294967295;

// The last row expects null for null, so the comparison must count two nulls as the same, which
// identical does.
TEST(Numerical, WritesDigitsWithoutLeadingZeros) {
    const struct {
        Number number;
        Text hex;
        Text binary;
    } cases[] = {
        {0U, "0", "0"},
        {5U, "5", "101"},
        {255U, "ff", "11111111"},
        {4096U, "1000", "1000000000000"},
        {all_bits, "ffffffff", std::string(32, '1')},
        {null, null, null},
    };
    for (const auto& [number, hex, binary] : cases) {
        EXPECT_TRUE(identical(numerical().of_ulong_to_hex(number), hex)) << hex.value_or("null");
        EXPECT_TRUE(identical(numerical().of_ulong_to_binary(number), binary))
            << binary.value_or("null");
    }
}

// Reading stops at the first character that is no digit of the base: "102" in binary gives 2 from
// its "10", and "0x1F" gives 0 because x ends it. Bits above the 32nd fall off, so "123456789"
// leaves 0x23456789. The base is one of the two named constants and not the radix: a plain 2 gives
// null.
TEST(Numerical, ReadsDigitsUpToTheFirstThatIsNone) {
    const struct {
        Text text;
        Nullable<std::int16_t> base;
        Number number;
    } cases[] = {
        {"101", Numerical::binary, 5U},
        {"0", Numerical::binary, 0U},
        {"102", Numerical::binary, 2U},
        {"a1", Numerical::binary, 0U},
        {std::string(33, '1'), Numerical::binary, all_bits},
        {"1" + std::string(32, '0'), Numerical::binary, 0U},
        {"ff", Numerical::hexadecimal, 255U},
        {"FF", Numerical::hexadecimal, 255U},
        {"fF", Numerical::hexadecimal, 255U},
        {"1g", Numerical::hexadecimal, 1U},
        {"0x1F", Numerical::hexadecimal, 0U},
        {" 1", Numerical::hexadecimal, 0U},
        {"-1", Numerical::hexadecimal, 0U},
        {"100000000", Numerical::hexadecimal, 0U},
        {"123456789", Numerical::hexadecimal, 0x23456789U},
        {"十", Numerical::hexadecimal, 0U},
        {"ff", std::int16_t{2}, null},
        {"ff", std::int16_t{-1}, null},
        {"ff", null, null},
        {"", Numerical::hexadecimal, null},
        {"", Numerical::binary, null},
        {null, Numerical::hexadecimal, null},
    };
    for (const auto& [text, base, number] : cases) {
        EXPECT_TRUE(identical(numerical().of_to_ulong(text, base), number))
            << text.value_or("null") << " " << base.value_or(-9);
        // The binary rows serve twice, since of_binary_to_ulong must agree with of_to_ulong in
        // that base.
        if (base == Numerical::binary) {
            EXPECT_TRUE(identical(numerical().of_binary_to_ulong(text), number));
        }
    }
}

TEST(Numerical, ConvertsBetweenTheBases) {
    EXPECT_EQ(numerical().of_binary_to_hex("11111111"), "ff");
    EXPECT_EQ(numerical().of_binary_to_hex("0"), "0");
    // An empty text is no number, so null passes through both steps instead of turning into "0".
    EXPECT_TRUE(numerical().of_binary_to_hex("").is_null());
    EXPECT_EQ(numerical().of_hex_to_binary("A"), "1010");
    EXPECT_EQ(numerical().of_hex_to_binary("0"), "0");
    EXPECT_TRUE(numerical().of_hex_to_binary("").is_null());
    EXPECT_TRUE(numerical().of_hex_to_binary(null).is_null());
}

TEST(Numerical, ComputesTheBitwiseOperations) {
    // In bits 12 is 1100 and 10 is 1010, which gives 1000, 1110 and 0110.
    EXPECT_EQ(numerical().of_bit_and(12U, 10U), 8U);
    EXPECT_EQ(numerical().of_bit_or(12U, 10U), 14U);
    EXPECT_EQ(numerical().of_bit_xor(12U, 10U), 6U);
    EXPECT_EQ(numerical().of_bit_and(all_bits, 0x80000001U), 0x80000001U);
    EXPECT_EQ(numerical().of_bit_or(0x80000000U, 1U), 0x80000001U);
    EXPECT_EQ(numerical().of_bit_xor(all_bits, 0x0f0f0f0fU), 0xf0f0f0f0U);
    EXPECT_EQ(numerical().of_bit_not(0U), all_bits);
    EXPECT_EQ(numerical().of_bit_not(all_bits), 0U);
    EXPECT_EQ(numerical().of_bit_not(0x0000ffffU), 0xffff0000U);
    // Null stands on the left in the first round and on the right in the second, with 7 on the
    // other side.
    for (const Number& a : {Number(null), Number(7U)}) {
        const Number b = a.is_null() ? Number(7U) : Number(null);
        EXPECT_TRUE(numerical().of_bit_and(a, b).is_null());
        EXPECT_TRUE(numerical().of_bit_or(a, b).is_null());
        EXPECT_TRUE(numerical().of_bit_xor(a, b).is_null());
    }
    EXPECT_TRUE(numerical().of_bit_not(null).is_null());
}

TEST(Numerical, ConvertsThroughWhatADescendantOverrides) {
    struct Descendant final : finance::n_cst_numerical {
        Text of_ulong_to_hex(Number number) const override {
            return "0x" + n_cst_numerical::of_ulong_to_hex(number).value_or("");
        }
        // The fixed 8 shows in a result exactly when the conversion reads its digits through this
        // method.
        Number of_to_ulong(const Text&, Nullable<std::int16_t>) const override { return 8U; }
    };
    const Descendant descendant;
    // "1010" is read as 10 and written by the override; reading through of_to_ulong would have
    // given "0x8". The hexadecimal direction does read through it, so "ff" becomes 8, which is
    // "1000".
    EXPECT_EQ(descendant.of_binary_to_hex("1010"), "0xa");
    EXPECT_EQ(descendant.of_hex_to_binary("ff"), "1000");
}

} // namespace
} // namespace velquist::test
