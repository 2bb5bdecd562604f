/*
 * Holds a value or nothing, and lets the binary operators test both sides before they touch either
 * value. A null operand thus ends in false or null, while direct access to a null throws. The
 * operators are friends defined in the class, so a plain value or `null` on one side converts, and
 * `T` needs only those operators that are really used.
 */
#pragma once

#include "runtime/core/error.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace velquist {

struct Null {};
inline constexpr Null null;

/// A value that may be null, with the database's logic: every comparison with null is false, even
/// `!=` and `null == null`, and arithmetic with null gives null. Use `identical` to ask whether a
/// value has changed. It starts as null.
template <class T>
class Nullable {
public:
    using value_type = T;

    constexpr Nullable() = default;
    constexpr Nullable(Null) {}
    template <class U = T, class = std::enable_if_t<std::is_convertible_v<U, T>>>
    constexpr Nullable(U&& value) : value_(std::forward<U>(value)) {}

    constexpr bool is_null() const { return !value_.has_value(); }
    constexpr bool has_value() const { return value_.has_value(); }

    /// These throw `RuntimeError` on null.
    const T& value() const& { return require(), *value_; }
    // Returns by value, so that the result outlives the temporary it is moved from.
    T value() && { return require(), std::move(*value_); }
    const T& operator*() const& { return value(); }
    T operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }

    T value_or(T fallback) const { return value_.value_or(std::move(fallback)); }

    // Two nulls are identical, and a null differs from every value.
    friend bool identical(const Nullable& a, const Nullable& b) { return a.value_ == b.value_; }

    friend bool operator==(const Nullable& a, const Nullable& b) { return both(a, b) && *a == *b; }
    // Not the negation of `==`: with a null on either side both are false, so `!(a == b)` and `a
    // != b` are not interchangeable.
    friend bool operator!=(const Nullable& a, const Nullable& b) { return both(a, b) && *a != *b; }
    friend bool operator<(const Nullable& a, const Nullable& b) { return both(a, b) && *a < *b; }
    friend bool operator<=(const Nullable& a, const Nullable& b) { return both(a, b) && *a <= *b; }
    friend bool operator>(const Nullable& a, const Nullable& b) { return b < a; }
    friend bool operator>=(const Nullable& a, const Nullable& b) { return b <= a; }

    friend Nullable operator+(const Nullable& a, const Nullable& b) {
        return both(a, b) ? Nullable(*a + *b) : null;
    }
    friend Nullable operator-(const Nullable& a, const Nullable& b) {
        return both(a, b) ? Nullable(*a - *b) : null;
    }
    friend Nullable operator*(const Nullable& a, const Nullable& b) {
        return both(a, b) ? Nullable(*a * *b) : null;
    }
    // The division is not evaluated for a null operand, so null divided by zero is null and not an
    // error.
    friend Nullable operator/(const Nullable& a, const Nullable& b) {
        return both(a, b) ? Nullable(*a / *b) : null;
    }

private:
    // Must come first in each operator, since `*` on a null throws.
    static bool both(const Nullable& a, const Nullable& b) {
        return a.has_value() && b.has_value();
    }

    void require() const {
        if (is_null())
            throw RuntimeError("所需的值为空");
    }

    std::optional<T> value_;
};

} // namespace velquist
