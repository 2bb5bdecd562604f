// Every text is a display format, so any bytes must format every kind of value without a crash
// or an exception.

#include "runtime/core/display_format.h"

#include "runtime/core/date_time.h"
#include "runtime/core/decimal.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// One value or more of each kind that a format may meet: null, text, date, time, both together,
// and decimals.
std::vector<velquist::Value> samples() {
    using namespace velquist;
    std::vector<Value> values = {null,
                                 "张三",
                                 "",
                                 Date(2024, 2, 29),
                                 Date(1900, 1, 1),
                                 Time(23, 59, 59),
                                 DateTime{Date(2025, 12, 31), Time(0, 0, 1)}};
    // Among these, -0.005 lies halfway between two hundredths, 0.000000001 vanishes at two
    // decimals, and the row of nines exceeds any 64-bit integer.
    for (const std::string_view number : {"0", "-0.005", "0.5", "1234567.891", "-98765.4321",
                                          "99999999999999999999999999999999.99", "0.000000001"})
        values.emplace_back(*Decimal::parse(number));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and reused by later ones, since the samples do not depend on the
    // input.
    static const std::vector<velquist::Value> values = samples();
    const velquist::DisplayFormat format(
        std::string_view(reinterpret_cast<const char*>(data), size));
    // The formatted texts are dropped; only a crash or an escaping exception matters.
    for (const velquist::Value& value : values)
        static_cast<void>(format.apply(value));
    return 0;
}
