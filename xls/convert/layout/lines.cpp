#include "xls/convert/layout/band_contents.h"
#include "xls/convert/layout/layout.h"

#include <utility>

namespace velquist::xls {
namespace {

/// In layout units. Only its width decides whether a line is horizontal, however it slants.
constexpr Length widest_vertical_line = 20;
/// In layout units. Lines no further apart are a double rule, not an empty row.
constexpr Length widest_double_rule = 50;

void normalise(LineRow& line, Length widest_vertical) {
    if (line.x2 < line.x1)
        std::swap(line.x1, line.x2);
    if (line.y2 < line.y1)
        std::swap(line.y1, line.y2);
    line.linetype = line.x2 - line.x1 > widest_vertical ? LineType::Horizontal : LineType::Vertical;
}

/// A small square under the left end of the upper line of every empty area.
std::vector<ObjectRow> pseudo_objects(Analysis& analysis) {
    const Length side = from_layout_units(widest_double_rule, analysis.is_units, Axis::Vertical);
    const Length tolerance = analysis.ii_x_tolerance;
    std::vector<ObjectRow> fillers;
    for (const BandContents& band : contents_by_band(analysis)) {
        for (std::size_t i = 1; i < band.horizontal_lines.size(); ++i) {
            const LineRow& upper = *band.horizontal_lines[i - 1];
            const LineRow& lower = *band.horizontal_lines[i];
            const auto lies_between = [&](const ObjectRow& object) {
                return object.y > upper.y1 - tolerance && object.y2() < lower.y1 + tolerance;
            };
            if (lower.y1 - upper.y1 > side && !first_of(band.objects, lies_between)) {
                fillers.push_back({.reportname = band.reportname,
                                   .band = band.band,
                                   .x = upper.x1 + analysis.ii_y_tolerance,
                                   .y = upper.y1 + tolerance,
                                   .width = side,
                                   .height = side});
            }
        }
    }
    return fillers;
}

} // namespace

void of_prepare_lines(Analysis& analysis) {
    const Length widest_vertical =
        from_layout_units(widest_vertical_line, analysis.is_units, Axis::Horizontal);
    for (LineRow& line : analysis.ids_lines)
        normalise(line, widest_vertical);
    const std::vector<ObjectRow> fillers = pseudo_objects(analysis);
    analysis.ids_objects.insert(analysis.ids_objects.end(), fillers.begin(), fillers.end());
}

} // namespace velquist::xls
