#pragma once

#include "runtime/core/value.h"
#include "runtime/sql/scale.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velquist {

/// The value of one `?` in a statement: null, a whole number, a text, a date, a date-time, a
/// `Nullable` of one of these, or a decimal in its `Scale`.
class Parameter {
public:
    /// What the driver gets. Dates travel in their default text, which sorts as they do.
    using Content = std::variant<Null, std::int64_t, std::string>;

    Parameter(Null) {}
    template <std::integral Integer>
    Parameter(Integer whole) : content_(static_cast<std::int64_t>(whole)) {}
    Parameter(std::string text) : content_(std::move(text)) {}
    Parameter(std::string_view text) : content_(std::string(text)) {}
    Parameter(const char* text) : content_(std::string(text)) {}
    Parameter(Date date) : content_(date.to_string()) {}
    Parameter(DateTime moment) : content_(moment.to_string()) {}
    template <class T>
    Parameter(const Nullable<T>& value)
        : Parameter(value.is_null() ? Parameter(null) : Parameter(*value)) {}

    /// `number` is a `Decimal`, a `Nullable` one, or any `Value`: the scale leaves a value that is
    /// no number alone. Rounds to the scale; throws `ArithmeticError` if the result exceeds BIGINT.
    template <class Number>
    Parameter(const Scaled<Number>& scaled) : content_(content_of(scaled.number, scaled.places)) {}

    /// Wrap it in the `Scale` of its column.
    Parameter(Decimal) = delete;

    const Content& content() const { return content_; }

private:
    static Content content_of(const Value& value, int places);

    Content content_;
};

using Parameters = std::vector<Parameter>;

} // namespace velquist
