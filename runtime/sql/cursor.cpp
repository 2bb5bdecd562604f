/*
 * Turns the cells of a fetched result, kept as one run of text, into typed values. The read
 * overloads and value() both find their text through cell(), which needs a fetched row, and throw
 * if it does not parse. They part on null: value() passes it on, while reads through
 * required_cell() throw.
 */
#include "runtime/sql/cursor.h"

#include <charconv>

namespace velquist {

namespace {

template <class T>
T require(Nullable<T> parsed, std::string_view text) {
    if (parsed.is_null())
        throw RuntimeError("数据库中的值与其类型不符: " + std::string(text));
    return *parsed;
}

template <class Integer>
Nullable<Integer> parse_whole(std::string_view text) {
    Integer whole = 0;
    const auto* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, whole);
    // Trailing characters are refused, so "12.0" is no whole number; empty text and overflow set
    // the error and give null too.
    return error == std::errc() && end == last ? Nullable<Integer>(whole) : null;
}

Decimal parse_scaled(std::string_view text, int places) {
    return Decimal::from_scaled(require(parse_whole<std::int64_t>(text), text), places);
}

DateTime parse_moment(std::string_view text) {
    return require(DateTime::parse(text), text);
}

} // namespace

Value Cursor::value(int column, ValueType type, Scale scale) const {
    const auto text = cell(column);
    if (!text)
        return null;
    switch (type) {
    case ValueType::Boolean:
        return require(parse_whole<int>(*text), *text) != 0;
    case ValueType::Number:
        return parse_scaled(*text, scale.places);
    case ValueType::Text:
        return *text;
    case ValueType::Date:
        return parse_moment(*text).date;
    case ValueType::Time:
        return require(Time::parse(*text), *text);
    case ValueType::DateTime:
        return parse_moment(*text);
    case ValueType::Null:
        break;
    }
    return null;
}

void Cursor::read(int column, std::string& text) const {
    text = required_cell(column);
}

void Cursor::read(int column, int& whole) const {
    const auto text = required_cell(column);
    whole = require(parse_whole<int>(text), text);
}

void Cursor::read(int column, std::int64_t& whole) const {
    const auto text = required_cell(column);
    whole = require(parse_whole<std::int64_t>(text), text);
}

void Cursor::read(int column, Date& date) const {
    date = parse_moment(required_cell(column)).date;
}

void Cursor::read(int column, DateTime& moment) const {
    moment = parse_moment(required_cell(column));
}

void Cursor::read(int column, Scaled<Decimal&> output) const {
    output.number = parse_scaled(required_cell(column), output.places);
}

void Cursor::read(int column, Scaled<Nullable<Decimal>&> output) const {
    // Goes through value() because required_cell() would throw on null.
    output.number = value(column, ValueType::Number, Scale{output.places}).as<Decimal>();
}

std::optional<std::string_view> Cursor::cell(int column) const {
    // Before the first fetch row_ is 0 and nothing can be read; after the last, the final row
    // stays readable.
    if (row_ < 1 || column < 1 || column > column_count_)
        throw RuntimeError("查询结果中没有第 " + std::to_string(column) + " 列");
    // Cells lie row after row: with 3 columns, row 2 column 1 is index 1 * 3 + 1 - 1 = 3.
    const auto index = static_cast<std::size_t>(row_ - 1) * column_count_ + column - 1;
    if (cells_[index].is_null)
        return std::nullopt;
    // A cell starts where its predecessor ends; a null cell repeats that end, so the rule holds
    // after it too. The view points into texts_ and must not outlive it.
    const auto start = index == 0 ? 0 : cells_[index - 1].end;
    return std::string_view(texts_).substr(start, cells_[index].end - start);
}

std::string_view Cursor::required_cell(int column) const {
    const auto text = cell(column);
    if (!text)
        throw RuntimeError("查询结果的第 " + std::to_string(column) + " 列为空");
    return *text;
}

} // namespace velquist
