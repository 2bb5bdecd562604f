// An assignment either changes the layout or answers why not; it never throws or crashes. The
// store must then still answer for every object and draw its totals, whatever was assigned.

#include "fuzz/staff_report.h"
#include "runtime/core/error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

/// What a painter asks of every object in every row.
void use_layout(const velquist::DataStore& store) {
    using namespace velquist;
    const Definition& definition = store.definition();
    for (const LayoutObject& object : definition.objects) {
        for (const char* property : {".x", ".width", ".text", ".visible", ".color", ".format"})
            static_cast<void>(store.describe(object.name + property));
        for (int row = 0; row <= store.row_count() + 1; ++row) {
            try {
                static_cast<void>(store.evaluate(object.visible, row));
                static_cast<void>(store.evaluate(object.color, row));
                static_cast<void>(store.evaluate(object.text, row));
                static_cast<void>(store.evaluate(object.x, row));
                static_cast<void>(store.evaluate(object.format, row));
                if (!object.expression.empty())
                    static_cast<void>(store.evaluate(object.expression, row));
            } catch (const RuntimeError&) {
                // An expression that the assignment made may fail; the painter shows it as such.
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velquist::DataStore store = velquist::fuzz::staff_report();
    static_cast<void>(store.modify(std::string_view(reinterpret_cast<const char*>(data), size)));
    use_layout(store);
    return 0;
}
