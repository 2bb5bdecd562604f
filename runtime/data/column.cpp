/*
 * Brings a value into the form its column holds, whether it comes from code or from the keyboard.
 * Typed text is first parsed by the column's type and then takes the same path as any other value
 * through `fit_to_column`, so both meet the same limits. A refusal is thrown as a message for the
 * operator.
 */
#include "runtime/data/column.h"

#include "runtime/core/text.h"
#include "runtime/core/unicode.h"

#include <algorithm>

namespace velquist {
namespace {

Decimal fit_number(const ColumnType& type, Decimal number) {
    const Decimal rounded = number.round(type.scale);
    const int whole_digits = type.size - type.scale;
    // Rounding comes first because it can add a digit: with 14 digits and scale 2 the limit is
    // 10^12, and 999999999999.995 rounds up to exactly that and is refused. Size 0 lifts the limit
    // but not the rounding.
    if (type.size > 0 && rounded.abs() >= Decimal::from_scaled(1, -whole_digits))
        throw RuntimeError("数值 " + number.to_string() + " 过大，整数部分最多 " +
                           std::to_string(whole_digits) + " 位!");
    return rounded;
}

void check_length(const ColumnType& type, const std::string& text) {
    if (type.size > 0 && length(text) > type.size)
        throw RuntimeError("内容过长，最多 " + std::to_string(type.size) + " 个字!");
}

/// A Chinese input method types full-width digits and signs, and "。" for the point.
std::string to_half_width(std::string_view text) {
    constexpr char32_t first_full_width = U'！';
    constexpr char32_t last_full_width = U'～';
    std::string narrow;
    while (!text.empty()) {
        char32_t character = take_character(text);
        // The full-width block runs parallel to ASCII, so one offset serves all: "５" lies 20 after
        // "！", as "5" does after "!".
        if (character >= first_full_width && character <= last_full_width)
            character = character - first_full_width + U'!';
        else if (character == U'。')
            character = U'.';
        else if (character == U'\u3000')
            character = U' ';
        append_character(narrow, character);
    }
    return narrow;
}

/// Separators count only where they belong, so that a mistyped "12,5" is not taken for 125.
Nullable<Decimal> parse_typed_number(std::string_view text) {
    if (text.find_first_not_of("+-.,0123456789") != std::string_view::npos)
        return null;
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t first_separator = std::min(text.find(','), text.size());
    // From the first comma on, each position must hold a comma exactly when its distance to the
    // point, or to the end, is a multiple of 4 and a digit precedes it. In "1,234.5" the comma is
    // 4 from the point; in "12,5" it is 2 from the end, so the text is refused.
    for (std::size_t at = first_separator; at < text.size(); ++at) {
        const bool belongs =
            at > 0 && at < point && (point - at) % 4 == 0 && is_digits(text.substr(at - 1, 1));
        if ((text[at] == ',') != belongs)
            return null;
    }
    return Decimal::parse(replace_all(text, ",", ""));
}

template <class T>
Value required(const Nullable<T>& parsed, std::string_view typed, std::string_view kind) {
    if (parsed.is_null())
        throw RuntimeError("“" + std::string(typed) + "”不是有效的" + std::string(kind) + "!");
    // The message above quotes the text as typed, not its half-width form.
    return parsed;
}

Value parse_as(ValueType type, std::string_view typed) {
    // Text is kept exactly as typed, with its blanks and full-width characters; an empty entry
    // stays an empty text and does not become null.
    if (type == ValueType::Text)
        return typed;
    const std::string text = trim(to_half_width(typed));
    if (text.empty())
        return null;
    switch (type) {
    case ValueType::Date:
        return required(Date::parse(text), typed, "日期");
    case ValueType::Time:
        return required(Time::parse(text), typed, "时间");
    case ValueType::DateTime:
        return required(DateTime::parse(text), typed, "日期时间");
    default:
        return required(parse_typed_number(text), typed, "数字");
    }
}

} // namespace

Value fit_to_column(const ColumnType& type, Value value) {
    if (value.is_null())
        return value;
    // Both conversions must come before the type check, which would refuse them. The one below
    // drops the time of day.
    if (const auto* date = value.get_if<Date>(); date && type.value_type == ValueType::DateTime)
        return DateTime{*date};
    if (const auto* moment = value.get_if<DateTime>(); moment && type.value_type == ValueType::Date)
        return moment->date;
    if (value.type() != type.value_type)
        throw RuntimeError("数据类型不符: " + value.to_string());

    if (const auto* number = value.get_if<Decimal>())
        return fit_number(type, *number);
    if (const auto* text = value.get_if<std::string>())
        check_length(type, *text);
    return value;
}

Value parse_for_column(const ColumnType& type, std::string_view typed) {
    return fit_to_column(type, parse_as(type.value_type, typed));
}

} // namespace velquist
