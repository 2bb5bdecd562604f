#pragma once

// What every test includes: GoogleTest, and legible failures for the runtime's values.

#include "runtime/core/value.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace velquist {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.is_null() ? "null" : value.to_string());
}

inline void PrintTo(const Decimal& value, std::ostream* out) {
    *out << value.to_string();
}

inline void PrintTo(const Date& value, std::ostream* out) {
    *out << value.to_string();
}

inline void PrintTo(const Time& value, std::ostream* out) {
    *out << value.to_string();
}

inline void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.to_string();
}

template <class T>
void PrintTo(const Nullable<T>& value, std::ostream* out) {
    *out << (value.is_null() ? "null" : ::testing::PrintToString(*value));
}

namespace test {

/// `text` as many times over.
inline std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

} // namespace test

} // namespace velquist
