// Any text is either refused as an expression or computes, in every row, a value or an
// ExpressionError; nothing else may escape and nothing may crash.

#include "runtime/expr/expression.h"

#include "runtime/core/decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace velquist {
namespace {

constexpr std::array<std::string_view, 4> names = {"bmmc", "je", "rq", "sj"};
constexpr int row_count = 4;

/// Four rows of a department, an amount, a date and a time, in two groups of two.
class Rows : public NameScope, public RowSource {
public:
    std::optional<NamedSlot> find_name(std::string_view name) const override {
        for (std::size_t slot = 0; slot < names.size(); ++slot)
            if (names[slot] == name)
                return NamedSlot{.slot = static_cast<int>(slot)};
        return std::nullopt;
    }

    int row_count() const override { return velquist::row_count; }

    Value value(int row, int slot) const override {
        if (row < 1 || row > velquist::row_count || row == 3)
            return null;
        switch (slot) {
        case 0:
            return row <= 2 ? "一车间" : "二车间";
        case 1:
            return Decimal::from_scaled(-123456789 * row, row);
        case 2:
            return Date(2024, row * 3, 28);
        default:
            return Time(row * 5, 59, 59);
        }
    }

    std::optional<RowRange> group_rows(int level, int row) const override {
        if (level != 1 || row < 1 || row > velquist::row_count)
            return std::nullopt;
        return row <= 2 ? RowRange{1, 2} : RowRange{3, 4};
    }
};

} // namespace
} // namespace velquist

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velquist;
    static const Rows rows;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Expression expression(text, rows);
        // A second pass meets the aggregates that the first one cached, and must agree with it.
        std::string first_pass, second_pass;
        for (std::string* results : {&first_pass, &second_pass}) {
            for (int row = 0; row <= row_count + 1; ++row) {
                try {
                    *results += expression.evaluate(rows, row).to_string();
                    *results += expression.holds(rows, row) ? "T" : "F";
                } catch (const ExpressionError& error) {
                    *results += error.what();
                }
                *results += '\n';
            }
        }
        if (first_pass != second_pass) {
            std::fprintf(stderr, "cached results differ:\n%s---\n%s", first_pass.c_str(),
                         second_pass.c_str());
            std::abort();
        }
    } catch (const ExpressionError&) {
    }
    return 0;
}
