/*
 * Checks a decimal type used for money: rounding, division, text conversion, scaled integers and
 * powers. Results are compared exactly, so a quotient or product that is off in its last digit
 * fails. Text that is no number parses to null, whereas arithmetic without a representable result
 * throws ArithmeticError.
 */
#include "runtime/core/decimal.h"
#include "tests/support/testing.h"

namespace velquist {
namespace {

TEST(Decimal, RoundsHalfAwayFromZero) {
    // 1.065 / 3 is exactly 0.355, a tie that a nearby binary fraction could tip down to 0.35.
    EXPECT_EQ((1.065_dec / 3).round(2), 0.36_dec);
    EXPECT_EQ((-1.065_dec / 3).round(2), -0.36_dec);
    EXPECT_EQ((2.5_dec).round(), 3);
    // Negative places round left of the point: 12.5 hundreds become 13. Extreme place counts must
    // work too, giving 0 on one side and the unchanged value on the other.
    EXPECT_EQ((1250_dec).round(-2), 1300);
    EXPECT_EQ((1250_dec).round(-2'000'000'000), 0);
    EXPECT_EQ((1.25_dec).round(2'000'000'000), 1.25_dec);
    EXPECT_EQ((-1.99_dec).truncate(1), -1.9_dec);
    EXPECT_EQ((-1.2_dec).floor(), -2);
    EXPECT_EQ((-1.2_dec).ceiling(), -1);
}

TEST(Decimal, EveryDivisionThatEndsOnHalfAFenRoundsUp) {
    for (int divisor = 2; divisor <= 31; ++divisor) {
        for (int fen = 0; fen < 2000; ++fen) {
            // With fen 7 and divisor 3 the dividend is 0.075 * 3 = 0.225; dividing back must give
            // exactly 0.075, which rounds to 8 hundredths.
            const auto dividend = Decimal::from_scaled(fen * 10 + 5, 3) * divisor;
            ASSERT_EQ((dividend / divisor).to_scaled(2), fen + 1) << dividend.to_string();
        }
    }
}

TEST(Decimal, TextIsPlainAndReadsBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.500", "1.5"},
        {" +.5 ", "0.5"},
        {"-0.00", "0"},
        {"1e3", "1000"},
        {"100", "100"},
        {"-12E-4", "-0.0012"},
        {"7.", "7"},
        {"000.10", "0.1"},
        {"1000000000000000000000000.000000001", "1000000000000000000000000.000000001"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(Decimal::parse(typed)->to_string(), shown);
        EXPECT_EQ(Decimal::parse(shown), Decimal::parse(typed));
    }
    EXPECT_EQ((1e3_dec).to_fixed(2), "1000.00");
    EXPECT_EQ((-0.004_dec).to_fixed(2), "0.00");
    EXPECT_EQ((-0.005_dec).to_fixed(2), "-0.01");
    EXPECT_EQ((-Decimal()).to_fixed(0), "0");
}

TEST(Decimal, RefusesTextThatIsNoNumber) {
    // 1e34 is well formed but too large; 1e33 still fits.
    for (const char* text : {"", ".", "-", "1,000", "12元", "1 2", "1e", "inf", "nan", "1e34"})
        EXPECT_TRUE(Decimal::parse(text).is_null()) << text;
}

TEST(Decimal, ScaledFormIsExactOrRefused) {
    EXPECT_EQ(Decimal::from_scaled(-1234, 2), -12.34_dec);
    // Surplus digits are rounded, not refused: -1234.5 hundredths become -1235.
    EXPECT_EQ((-12.345_dec).to_scaled(2), -1235);
    EXPECT_EQ((1e3_dec).to_scaled(8), 100'000'000'000);
    EXPECT_EQ(Decimal::from_scaled(INT64_MAX, 2).to_scaled(2), INT64_MAX);
    EXPECT_THROW((Decimal::from_scaled(INT64_MAX, 2) + 0.01_dec).to_scaled(2), ArithmeticError);
    EXPECT_THROW((1e33_dec).to_scaled(8), ArithmeticError);
}

TEST(Decimal, PowersAndRemainders) {
    EXPECT_EQ((1.05_dec).pow(3), 1.157625_dec);
    EXPECT_EQ(Decimal(2).pow(-2), 0.25_dec);
    EXPECT_EQ((6.25_dec).pow(0.5_dec), 2.5_dec);
    // The remainder takes the dividend's sign: -7.5 = -3 * 2 - 1.5.
    EXPECT_EQ((-7.5_dec).mod(2), -1.5_dec);
}

TEST(Decimal, AnOperationWithoutAResultThrows) {
    EXPECT_THROW(Decimal(1) / 0, ArithmeticError);
    EXPECT_THROW(Decimal(1).mod(0), ArithmeticError);
    EXPECT_THROW(Decimal(0).pow(-1), ArithmeticError);
    EXPECT_THROW(Decimal(-1).pow(0.5_dec), ArithmeticError);
    EXPECT_THROW(Decimal(10).pow(999'999'999), ArithmeticError);
    EXPECT_THROW(9e33_dec + 1e33_dec, ArithmeticError);
}

} // namespace
} // namespace velquist
