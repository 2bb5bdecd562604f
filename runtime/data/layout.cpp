/*
 * Turns evaluated property results into integer codes, and band and object kinds into the names
 * that property paths and answers use.
 */
#include "runtime/data/layout.h"

#include <array>
#include <utility>

namespace velquist {

int property_code(const Value& result) {
    if (const auto* truth = result.get_if<bool>())
        return *truth ? 1 : 0;
    const std::int64_t code = result.as<Decimal>()->to_integer();
    // Checked before the cast, which would otherwise change the number: 3000000000 does not fit a
    // 32-bit `int` and throws.
    if (!std::in_range<int>(code))
        throw RuntimeError("属性值超出范围: " + result.to_string());
    return static_cast<int>(code);
}

std::string band_name(BandId band) {
    const std::string level = std::to_string(band.level);
    switch (band.kind) {
    case BandKind::Header:
        return "header";
    case BandKind::CrosstabHeader:
        return "header[" + level + "]";
    case BandKind::GroupHeader:
        return "header." + level;
    case BandKind::Detail:
        return "detail";
    case BandKind::GroupTrailer:
        return "trailer." + level;
    case BandKind::Summary:
        return "summary";
    case BandKind::Footer:
        return "footer";
    case BandKind::Foreground:
        return "foreground";
    case BandKind::Background:
        return "background";
    }
    return {};
}

std::string_view kind_name(ObjectKind kind) {
    // Indexed by the enumerator's value, so the order must match `ObjectKind`; a new kind without
    // a name here makes `at` throw.
    static constexpr std::array names{"text",      "column", "compute", "line",
                                      "rectangle", "bitmap", "report"};
    return names.at(static_cast<std::size_t>(kind));
}

} // namespace velquist
