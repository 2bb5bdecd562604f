#include "xls/convert/grid/steps.h"

#include <tuple>

namespace velquist::xls::grid {
namespace {

/// A cell of a ruled table: alone between two vertical lines, with a line above or below it.
bool is_box(const ObjectRow& object) {
    return object.leftline > 0 && object.rightline > 0 &&
           (object.topline > 0 || object.bottomline > 0) && !object.cellflag;
}

/// Above the table in the header, or below it in the summary.
bool is_outside_the_table(const ObjectRow& box) {
    return (box.topline == 0 && box.band == "header") ||
           (box.bottomline == 0 && box.band == "summary");
}

/// Whether a box that is open on one side reaches to the edge of its band there.
bool fills_open_side(const ObjectRow& box) {
    return box.band != "summary" && box.band != "footer";
}

const LineRow* line_at(Length y, const ObjectRow& box, const BandContents& band) {
    return last_of(band.horizontal_lines, [&](const LineRow& line) {
        return y > 0 && line.y1 == y && runs_along(line, box);
    });
}

/// Starts the box on the row of the first box that hangs from the same line.
void align_top(ObjectRow& box, const LineRow* line, std::span<ObjectRow* const> earlier,
               Length tolerance) {
    const auto hangs_from_line = [&](const ObjectRow& other) {
        return !other.is_pseudo() && other.y >= line->y1 - tolerance && runs_along(*line, other);
    };
    if (!line)
        box.startrow = fills_open_side(box) ? 1 : box.startrow;
    else if (const ObjectRow* anchor = first_of(earlier, hangs_from_line))
        box.startrow = anchor->startrow;
}

/// Stretches the box down to the row of the last box that stands on the same line.
void align_bottom(ObjectRow& box, const LineRow* line, std::span<ObjectRow* const> later) {
    const ObjectRow* anchor = last_of(later, [&](const ObjectRow& other) {
        return !other.is_pseudo() && (line ? other.y < line->y1 && runs_along(*line, other)
                                           : fills_open_side(box) && other.endrow > box.endrow);
    });
    box.endrow = std::max({box.endrow, box.startrow, anchor ? anchor->endrow : 0});
}

} // namespace

void align_boxes(const Analysis& analysis, const BandContents& band) {
    Selection<ObjectRow> boxes = sorted_by(
        band.objects, [](const ObjectRow& object) { return std::tuple(object.y, object.x); });
    std::erase_if(boxes, [](const ObjectRow* object) { return !is_box(*object); });

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ObjectRow& box = *boxes[i];
        if (!is_outside_the_table(box)) {
            align_top(box, line_at(box.topline, box, band), before(boxes, i),
                      analysis.ii_x_tolerance);
            align_bottom(box, line_at(box.bottomline, box, band), after(boxes, i));
        }
    }
}

} // namespace velquist::xls::grid
