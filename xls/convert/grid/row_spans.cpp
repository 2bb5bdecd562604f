#include "xls/convert/grid/steps.h"

namespace velquist::xls::grid {
namespace {

void start_below_upper_neighbour(const Selection<ObjectRow>& top_down, std::size_t index) {
    ObjectRow& object = *top_down[index];
    const auto is_above = [&](const ObjectRow& other) { return other.y2() < object.y; };
    if (const ObjectRow* above = last_of(before(top_down, index), is_above))
        object.startrow = object.endrow = above->endrow + 1;
}

/// With nothing below it, an object reaches down as far as the first one that ends lower.
void end_above_lower_neighbour(const Selection<ObjectRow>& top_down, std::size_t index,
                               Length tolerance) {
    ObjectRow& object = *top_down[index];
    const auto is_below = [&](const ObjectRow& other) { return other.y > object.y2() - tolerance; };
    const auto ends_lower = [&](const ObjectRow& other) { return other.endrow > object.endrow; };
    if (const ObjectRow* below = first_of(after(top_down, index), is_below)) {
        if (below->startrow > object.startrow)
            object.endrow = below->startrow - 1;
    } else if (const ObjectRow* lower = first_of(top_down, ends_lower)) {
        object.endrow = lower->endrow;
    }
}

} // namespace

void span_rows(const Analysis& analysis, const BandContents& band) {
    const Selection<ObjectRow> top_down = sorted_by(band.objects, &ObjectRow::y);
    // An object ends where later ones start, and those rows are known only after a first pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < top_down.size(); ++i) {
            start_below_upper_neighbour(top_down, i);
            end_above_lower_neighbour(top_down, i, analysis.ii_x_tolerance);
        }
    }
}

} // namespace velquist::xls::grid
