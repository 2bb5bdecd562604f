/*
 * Merges the numbered header levels of a crosstab into the band "header", shifting each level down
 * by the rows and heights of those above it, so rows must already be numbered within each level.
 */
#include "xls/convert/grid/steps.h"

namespace velquist::xls::grid {
namespace {

std::string level_name(int level) {
    return "header[" + std::to_string(level) + "]";
}

std::optional<Length> level_height(const Analysis& analysis, int level) {
    for (const BandRow& band : analysis.ids_bands)
        if (band.reportname.empty() && band.oldband == level_name(level))
            return band.height;
    return std::nullopt;
}

} // namespace

void stack_header_levels(Analysis& analysis) {
    int rows_above = 0;
    Length height_above = 0;
    // Level 1 runs even without a band row; the first later level without one ends the loop.
    for (int level = 1; level == 1 || level_height(analysis, level); ++level) {
        const auto objects = rows_where(analysis.ids_objects, [&](const ObjectRow& object) {
            return object.reportname.empty() && object.band == level_name(level) &&
                   (level > 1 || !object.is_pseudo());
        });
        int last_row = rows_above;
        for (ObjectRow* object : objects) {
            object->band = "header";
            // If level 1 ends on row 2 and is 80 high, an object of level 2 on row 1 at `y` 10
            // moves to row 3 at `y` 90.
            object->y += height_above;
            object->startrow += rows_above;
            object->endrow += rows_above;
            last_row = std::max(last_row, object->endrow);
        }
        rows_above = last_row;
        height_above += level_height(analysis, level).value_or(0);
    }
    ++analysis.il_frame_first_row;
}

} // namespace velquist::xls::grid
