/*
 * Holds one table that ties each operator symbol and function name to its code and its permitted
 * number of arguments. The parser finds an entry with `find_function` and keeps the pointer in a
 * `Call`; applying it means handing `apply` an `Arguments`, whose readers check the type of each
 * operand and name the function in any error. Rounding and comparing both pass through `settled`
 * first, so that equal amounts reached by different sums behave alike.
 */
#include "runtime/expr/functions.h"

#include "runtime/core/clock.h"
#include "runtime/core/display_format.h"
#include "runtime/core/text.h"
#include "runtime/expr/expression.h"
#include "runtime/expr/lexer.h"

#include <algorithm>

namespace velquist::expr {
namespace {

std::string described(const Value& value) {
    switch (value.type()) {
    case ValueType::Boolean:
        return "条件";
    case ValueType::Number:
        return "数字" + cited(value.to_string());
    case ValueType::Text:
        return "文字" + cited(value.to_string());
    default:
        return "日期或时间" + cited(value.to_string());
    }
}

/// The language has no date literals, so a text stands for one when it meets one.
Value read_like(const Value& other, const Value& value) {
    // Only a text that meets a date or time is reread. A date, a number, or a text that meets
    // another text comes back unchanged, so `compare` can call this for both sides.
    const auto* text = value.get_if<std::string>();
    if (text && other.type() == ValueType::Time)
        return Time::parse(*text);
    if (text && (other.type() == ValueType::Date || other.type() == ValueType::DateTime))
        return DateTime::parse(*text);
    return value;
}

using Args = const Arguments&;

// `compare` throws rather than return `unordered`, so `<>` cannot come out true merely because the
// types do not match.
std::partial_ordering order(Args a) {
    return compare(a.values[0], a.values[1]);
}

// One operand is a sign, two texts are joined, and everything else must be numbers: a text plus a
// number is an error, not a join.
Value add(Args a) {
    if (a.count == 1)
        return a.number(0);
    if (a.values[0].type() == ValueType::Text && a.values[1].type() == ValueType::Text)
        return a.text(0) + a.text(1);
    return a.number(0) + a.number(1);
}

Value subtract(Args a) {
    return a.count == 1 ? -a.number(0) : a.number(0) - a.number(1);
}

// Red takes the lowest byte. Channels are clamped first, so none spills into its neighbour:
// rgb(300, -5, 1) is 255 + 0 + 65536 = 65791.
Value rgb(Args a) {
    const auto channel = [&](int index) { return std::clamp(a.integer(index), 0, 255); };
    return channel(0) | channel(1) << 8 | channel(2) << 16;
}

// A number is settled first, so the stray last digits of a recurring quotient do not reach the
// text.
Value string(Args a) {
    const auto value = a.values[0].type() == ValueType::Number ? settled(a.number(0)) : a.values[0];
    return a.count == 1 ? value.to_string() : DisplayFormat(a.text(1)).apply(value);
}

// Names must be in lower case, and no entry may take more than `Arguments::most` values. `+` and
// `-` accept one operand because the sign shares their entry. An omitted argument gets its default
// from `integer`: round(x) uses 0 places, and mid(t, 3) asks for INT32_MAX characters, hence the
// rest of the text. Only `isnull` sets `takes_null`; the others rely on never seeing a null, as
// `not` does when it dereferences `truth_of`.
constexpr Function functions[] = {
    {"+", 1, 2, add},
    {"-", 1, 2, subtract},
    {"*", 2, 2, [](Args a) -> Value { return a.number(0) * a.number(1); }},
    {"/", 2, 2, [](Args a) -> Value { return a.number(0) / a.number(1); }},
    {"^", 2, 2, [](Args a) -> Value { return a.number(0).pow(a.number(1)); }},
    {"=", 2, 2, [](Args a) -> Value { return order(a) == 0; }},
    {"<>", 2, 2, [](Args a) -> Value { return order(a) != 0; }},
    {"<", 2, 2, [](Args a) -> Value { return order(a) < 0; }},
    {"<=", 2, 2, [](Args a) -> Value { return order(a) <= 0; }},
    {">", 2, 2, [](Args a) -> Value { return order(a) > 0; }},
    {">=", 2, 2, [](Args a) -> Value { return order(a) >= 0; }},
    {"not", 1, 1, [](Args a) -> Value { return !*truth_of(a.values[0]); }},

    {"round", 1, 2, [](Args a) -> Value { return settled(a.number(0)).round(a.integer(1)); }},
    {"truncate", 1, 2, [](Args a) -> Value { return settled(a.number(0)).truncate(a.integer(1)); }},
    {"int", 1, 1, [](Args a) -> Value { return settled(a.number(0)).floor(); }},
    {"ceiling", 1, 1, [](Args a) -> Value { return settled(a.number(0)).ceiling(); }},
    {"abs", 1, 1, [](Args a) -> Value { return a.number(0).abs(); }},
    {"mod", 2, 2, [](Args a) -> Value { return settled(a.number(0)).mod(settled(a.number(1))); }},
    {"rgb", 3, 3, rgb},

    {"len", 1, 1, [](Args a) -> Value { return length(a.text(0)); }},
    {"left", 2, 2, [](Args a) -> Value { return left(a.text(0), a.integer(1)); }},
    {"right", 2, 2, [](Args a) -> Value { return right(a.text(0), a.integer(1)); }},
    {"mid", 2, 3,
     [](Args a) -> Value { return mid(a.text(0), a.integer(1), a.integer(2, INT32_MAX)); }},
    {"pos", 2, 3, [](Args a) -> Value { return pos(a.text(0), a.text(1), a.integer(2, 1)); }},
    {"trim", 1, 1, [](Args a) -> Value { return trim(a.text(0)); }},
    {"upper", 1, 1, [](Args a) -> Value { return upper(a.text(0)); }},
    {"lower", 1, 1, [](Args a) -> Value { return lower(a.text(0)); }},
    {"string", 1, 2, string},

    {"isnull", 1, 1, [](Args a) -> Value { return a.values[0].is_null(); }, true},
    {"getrow", 0, 0, [](Args a) -> Value { return a.row; }},
    {"rowcount", 0, 0, [](Args a) -> Value { return a.rows.row_count(); }},
    {"page", 0, 0, [](Args a) -> Value { return a.rows.page(); }},
    {"pagecount", 0, 0, [](Args a) -> Value { return a.rows.page_count(); }},
    {"today", 0, 0, [](Args) -> Value { return today(); }},
};

} // namespace

Decimal Arguments::number(int index) const {
    return number_of(values[index], function_name);
}

// An absent argument returns its default unclamped. A given one is clamped while still a
// `Decimal`, so the narrowing to int cannot overflow: 5000000 becomes 1000000.
int Arguments::integer(int index, int when_absent) const {
    constexpr int limit = 1'000'000;
    if (index >= count)
        return when_absent;
    return static_cast<int>(
        std::clamp<Decimal>(settled(number(index)), -limit, limit).to_integer());
}

// The reference points into `values`, so it lasts no longer than these arguments.
const std::string& Arguments::text(int index) const {
    if (const auto* content = values[index].get_if<std::string>())
        return *content;
    throw ExpressionError(cited(function_name) + "需要文字，不能使用" + described(values[index]));
}

// An exact match, so callers pass lower case. The entry is static, and a tree may keep the pointer
// for good.
const Function* find_function(std::string_view name) {
    const auto* found = std::ranges::find(functions, name, &Function::name);
    return found == std::end(functions) ? nullptr : found;
}

Decimal settled(Decimal number) {
    constexpr int trusted_places = 20;
    return number.round(trusted_places);
}

// A text that spells a number is refused, not converted.
Decimal number_of(const Value& value, std::string_view user) {
    if (const auto* number = value.get_if<Decimal>())
        return *number;
    throw ExpressionError(cited(user) + "需要数字，不能使用" + described(value));
}

// Null passes through as null, leaving the caller to decide what it counts as.
Nullable<bool> truth_of(const Value& value) {
    if (value.is_null() || value.type() == ValueType::Boolean)
        return value.as<bool>();
    throw ExpressionError("这里需要一个比较条件，不能使用" + described(value));
}

std::partial_ordering compare(const Value& a, const Value& b) {
    if (a.type() == ValueType::Number && b.type() == ValueType::Number)
        return settled(*a.get_if<Decimal>()) <=> settled(*b.get_if<Decimal>());
    auto result = a.compare(b);
    // Tried only after the direct comparison fails, with each side read in the light of the other.
    // If that fails too, the values have no common order and the error describes both.
    if (result == std::partial_ordering::unordered)
        result = read_like(b, a).compare(read_like(a, b));
    if (result == std::partial_ordering::unordered)
        throw ExpressionError(described(a) + "不能与" + described(b) + "比较");
    return result;
}

} // namespace velquist::expr
