/*
 * Checks null handling in Nullable and Value, and the parsing and arithmetic of dates. Ordinary
 * comparison with null is false even for !=, so code that must match or order nulls uses identical
 * and sort_order instead. Null stays distinct from empty text, and asking a text Value for a
 * number throws.
 */
#include "runtime/core/value.h"
#include "tests/support/testing.h"

namespace velquist {
namespace {

TEST(Nullable, EveryComparisonWithNullIsFalse) {
    const Nullable<Decimal> none;
    EXPECT_FALSE(none == 1 || none != 1 || none < 1 || none <= 1 || none > 1 || none >= 1);
    EXPECT_FALSE(none == Nullable<Decimal>());
    EXPECT_TRUE(identical(none, null));
    EXPECT_TRUE((none + 1).is_null());
    EXPECT_EQ(Nullable<Decimal>(1.5_dec) * 2, 3);
    EXPECT_THROW(none.value(), RuntimeError);
}

TEST(Value, NullIsNotTheEmptyTextAndSortsFirst) {
    EXPECT_FALSE(Value() == Value("") || Value() != Value(""));
    EXPECT_FALSE(identical(Value(), Value("")));
    EXPECT_TRUE(sort_order(null, "") < 0);
    EXPECT_TRUE(sort_order(null, null) == 0);
    EXPECT_TRUE(Value(Nullable<std::string>()).is_null());
}

TEST(Value, KeepsItsType) {
    EXPECT_EQ(Value(2).as<Decimal>(), 2.0_dec);
    EXPECT_THROW(Value("2").as<Decimal>(), RuntimeError);
    // A plain date compares as midnight, one second before this moment.
    EXPECT_TRUE(Value(Date(2024, 3, 7)).compare(DateTime{{2024, 3, 7}, {0, 0, 1}}) < 0);
}

TEST(DateTime, TextsReadBack) {
    EXPECT_EQ(DateTime::parse("2024/2/29 8:05")->to_string(), "2024-02-29 08:05:00");
    EXPECT_EQ(DateTime::parse("2024-02-29 08:05:09.250")->time, Time(8, 5, 9));
    EXPECT_EQ(DateTime::parse("0001-01-01")->to_string(), "0001-01-01 00:00:00");
    // Refused in turn: empty text, 29 February outside a leap year, a two-digit year, mixed
    // separators and hour 24.
    for (const char* text : {"", "2023-02-29", "24-02-01", "2024-02/01", "2024-02-01 24:00"})
        EXPECT_TRUE(DateTime::parse(text).is_null()) << text;
}

TEST(DateTime, CountsDaysAcrossMonthsAndLeapYears) {
    EXPECT_EQ(relative_date({2024, 3, 1}, -1), Date(2024, 2, 29));
    EXPECT_EQ(days_after({1899, 12, 30}, {2024, 1, 1}), 45292);
    // 10 March 2024 is a Sunday, so weekdays are numbered from Sunday as 1.
    EXPECT_EQ(Date(2024, 3, 10).day_number(), 1);
    EXPECT_THROW(relative_date({9999, 12, 31}, 1), RuntimeError);
}

} // namespace
} // namespace velquist
