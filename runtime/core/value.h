#pragma once

#include "runtime/core/date_time.h"
#include "runtime/core/decimal.h"
#include "runtime/core/nullable.h"

#include <compare>
#include <string>
#include <string_view>
#include <variant>

namespace velquist {

enum class ValueType { Null, Boolean, Number, Text, Date, Time, DateTime };

/// One cell, statement parameter or result of an expression: the places where the type is known
/// only at run time. Every number, whole or not, is a `Decimal`. It starts as null.
class Value {
public:
    Value() = default;
    Value(Null) {}
    template <std::integral Integer>
    Value(Integer whole) {
        if constexpr (std::same_as<Integer, bool>)
            content_ = whole;
        else
            content_ = Decimal(whole);
    }
    Value(Decimal number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Date date) : content_(date) {}
    Value(Time time) : content_(time) {}
    Value(DateTime moment) : content_(moment) {}
    template <class T>
    Value(const Nullable<T>& value) : Value(value.is_null() ? Value() : Value(*value)) {}

    ValueType type() const { return static_cast<ValueType>(content_.index()); }
    bool is_null() const { return type() == ValueType::Null; }

    /// The content if it is a `T`, otherwise the null pointer.
    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&content_);
    }

    /// The content as a `T`; null stays null. Throws `RuntimeError` if it is of another type.
    template <class T>
    Nullable<T> as() const {
        if (const auto* content = get_if<T>())
            return *content;
        if (!is_null())
            throw RuntimeError("数据类型不符: " + to_string());
        return null;
    }

    /// The default text, which reads back to the same value in any locale; empty for null.
    std::string to_string() const;

    /// Whether both are null, or of one type and equal.
    friend bool identical(const Value& a, const Value& b) { return a.content_ == b.content_; }

    /// Like every comparison, these are false if either side is null.
    friend bool operator==(const Value& a, const Value& b) { return a.compare(b) == 0; }
    friend bool operator!=(const Value& a, const Value& b) {
        return !a.is_null() && !b.is_null() && !(a == b);
    }

    /// Unordered if either is null or their types differ, except that a date compares with a
    /// date-time as its midnight. Texts are collated.
    std::partial_ordering compare(const Value& other) const;

private:
    std::variant<std::monostate, bool, Decimal, std::string, Date, Time, DateTime> content_;
};

/// The total order for sorting: as `Value::compare`, with null before everything.
std::weak_ordering sort_order(const Value& a, const Value& b);

} // namespace velquist
