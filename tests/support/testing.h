#pragma once

// What every test includes: GoogleTest, and legible failures for the runtime's values.

#include "runtime/core/value.h"

#include <gtest/gtest.h>

#include <ostream>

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

} // namespace velquist
