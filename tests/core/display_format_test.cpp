/*
 * Checks how a format string turns a typed value into display text. Each test hands a table of
 * format, value and expected text to one helper, which builds a fresh DisplayFormat for each row.
 * The tables include formats that don't suit the value's type, where the value appears in its
 * plain form.
 */
#include "runtime/core/display_format.h"
#include "tests/support/testing.h"

namespace velquist {
namespace {

struct Case {
    const char* format;
    Value value;
    const char* shown;
};

void expect_shown(std::initializer_list<Case> cases) {
    for (const auto& [format, value, shown] : cases)
        EXPECT_EQ(DisplayFormat(format).apply(value), shown) << format;
}

TEST(DisplayFormat, Numbers) {
    // Rounding comes before grouping and the sign, so -999.995 gains a fourth digit and -0.004
    // loses its minus. Surplus digits go to the leftmost placeholder: 123456789 in 000-0000 gives
    // 12345-6789.
    expect_shown({
        {"#,##0.00", 1234567.125_dec, "1,234,567.13"},
        {"#,##0.00", -999.995_dec, "-1,000.00"},
        {"#,##0.00", -0.004_dec, "0.00"},
        {"#,##0", 123, "123"},
        {"0.00##", 1.23450_dec, "1.2345"},
        {"0.00##", 1.5_dec, "1.50"},
        {"0.##", 5, "5"},
        {"#.00", 0.5_dec, ".50"},
        {".00", 12.5_dec, "12.50"},
        {"0000", 42, "0042"},
        {"000-0000", 123456789, "12345-6789"},
        {"0.0%", 0.12345_dec, "12.3%"},
        {"0%", 1e33_dec, "100000000000000000000000000000000000%"},
        {"[Red]0.00' 元; 0'", 3, "3.00 元; 0"},
        {"0\\%, days.", 3, "3%, days."},
        {"[currency]", -1234.5_dec, "-¥1,234.50"},
        {"[GENERAL]", -1234.50_dec, "-1234.5"},
        {"", 0.10_dec, "0.1"},
        {"yyyy", 7, "7"},
    });
}

TEST(DisplayFormat, SectionsArePositiveNegativeZeroAndNull) {
    const auto* four = "0.00;(0.00);'零';'无'";
    // The section follows the rounded value, so -0.001 counts as zero. An empty negative section
    // falls back to the first with a minus, but an empty zero section shows nothing.
    expect_shown({
        {four, 1, "1.00"},
        {four, -1, "(1.00)"},
        {four, 0, "零"},
        {four, -0.001_dec, "零"},
        {four, null, "无"},
        {"0.00;(0.00)", null, ""},
        {"0.00;;", -1, "-1.00"},
        {"0.00;;", 0, ""},
        {"yyyy-mm-dd;'未定'", null, "未定"},
    });
}

TEST(DisplayFormat, DatesTimesAndText) {
    const DateTime moment{{2024, 3, 7}, {8, 5, 9}};
    // Beside hours or seconds mm means minutes, otherwise months. Text left over after the last @
    // is appended.
    expect_shown({
        {"YYYY年MM月DD日", moment, "2024年03月07日"},
        {"d.m.yy h:mm", moment, "7.3.24 8:05"},
        {"mm:ss", moment.time, "05:09"},
        {"hh:mm dd/mm", moment, "08:05 07/03"},
        {"[shortdate] [time]", moment, "2024-03-07 08:05:09"},
        {"[longdate]", moment.date, "2024年3月7日"},
        {"[general]", moment.date, "2024-03-07"},
        {"0.00", moment.date, "2024-03-07"},
        {"(@@)-@@", "𠮷田abc", "(𠮷田)-abc"},
        {"@@-@@", "a", "a-"},
        {"#,##0.00", "text", "text"},
    });
}

} // namespace
} // namespace velquist
