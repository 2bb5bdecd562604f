/*
 * Converts a value to its default text and ranks two values, in both cases by visiting the variant
 * that holds the content. `Comparison` leaves nulls and mismatched types unordered; `sort_order`
 * fills that gap by ranking the types, which is what lets mixed cells be sorted.
 */
#include "runtime/core/value.h"

#include "runtime/core/code_page.h"

namespace velquist {
namespace {

struct DefaultText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const auto& other) const { return other.to_string(); }
};

struct Comparison {
    using Order = std::partial_ordering;

    // `<=>` on two monostates would answer equal, and `==` would then hold for two nulls.
    Order operator()(std::monostate, std::monostate) const { return Order::unordered; }
    Order operator()(const std::string& a, const std::string& b) const { return collate(a, b); }
    Order operator()(const Date& a, const DateTime& b) const { return DateTime{a} <=> b; }
    Order operator()(const DateTime& a, const Date& b) const { return a <=> DateTime{b}; }

    template <class A, class B>
    Order operator()(const A& a, const B& b) const {
        if constexpr (std::same_as<A, B>)
            return a <=> b;
        else
            return Order::unordered;
    }
};

/// Dates and date-times compare with each other, so they sort as one type.
ValueType family_of(const Value& value) {
    // Ranked by its own type, a date would precede all times and a time all date-times, even where
    // the date is later than the date-time.
    return value.type() == ValueType::DateTime ? ValueType::Date : value.type();
}

} // namespace

std::string Value::to_string() const {
    return std::visit(DefaultText{}, content_);
}

std::partial_ordering Value::compare(const Value& other) const {
    return std::visit(Comparison{}, content_, other.content_);
}

std::weak_ordering sort_order(const Value& a, const Value& b) {
    const auto order = a.compare(b);
    if (order < 0)
        return std::weak_ordering::less;
    if (order > 0)
        return std::weak_ordering::greater;
    // Two nulls tie here, and a null precedes a number because `Null` is declared first.
    return family_of(a) <=> family_of(b);
}

} // namespace velquist
