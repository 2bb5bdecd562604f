// A request for a property answers a text, "!" for what cannot be answered; it never throws or
// crashes.

#include "fuzz/staff_report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const velquist::DataStore store = velquist::fuzz::staff_report();
    static_cast<void>(store.describe(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
