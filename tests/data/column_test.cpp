/*
 * Checks how typed text becomes a value of a column's type. parse_for_column reads the text,
 * rounds it to the column's decimals and throws RuntimeError if the result doesn't fit, while
 * fit_to_column refuses text for a money column even if it looks like a number. A blank entry is
 * null for money, but empty text stays empty text in a text column.
 */
#include "runtime/data/column.h"
#include "tests/support/testing.h"

namespace velquist {
namespace {

struct Typing {
    ColumnType type;
    std::string typed;
    Value stored;
};

TEST(Column, TakesWhatTheOperatorTypes) {
    const Typing cases[] = {
        {money_type, "1.005", 1.01_dec},
        {money_type, "-1.005", -1.01_dec},
        {money_type, " 1,234,567.8 ", 1234567.8_dec},
        {money_type, "－１２。５", -12.5_dec},
        {money_type, "999999999999.994", 999999999999.99_dec},
        {money_type, " ", null},
        {quantity_type, ".33335", 0.3334_dec},
        {text_type(2), "𠮷田", "𠮷田"},
        {text_type(), "", ""},
        {date_type, "2024/3/7", Date(2024, 3, 7)},
        {datetime_type, "2024-03-07", DateTime{Date(2024, 3, 7)}},
    };
    // identical is needed because == is false when both sides are null.
    for (const auto& [type, typed, stored] : cases)
        EXPECT_TRUE(identical(parse_for_column(type, typed), stored)) << typed;
}

TEST(Column, RefusesWhatDoesNotFit) {
    // The range applies after rounding: -999999999999.995 becomes -1000000000000.00 and is
    // refused, while 999999999999.994 above rounds down and fits.
    const Typing cases[] = {
        {money_type, "12a"},       {money_type, "1e3"},
        {money_type, "12,5"},      {money_type, "1,2345"},
        {money_type, "-,125"},     {money_type, "1.234,5"},
        {money_type, "1.2.3"},     {money_type, "-999999999999.995"},
        {text_type(2), "三个字"},  {integer_type, "1000000000"},
        {date_type, "2023-02-29"},
    };
    for (const Typing& each : cases)
        EXPECT_THROW(parse_for_column(each.type, each.typed), RuntimeError) << each.typed;
    EXPECT_THROW(fit_to_column(money_type, "12"), RuntimeError);
}

} // namespace
} // namespace velquist
