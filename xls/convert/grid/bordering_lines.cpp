/*
 * Finds the ruled lines that enclose each object of a band and records their positions in the
 * object. Vertical lines also settle its columns, so their own startcol must be known before this
 * runs. The search relies on the order of the selections, top down and left to right: the last
 * match before an object and the first one after it are the nearest. Where no line matches, the
 * object's fields stay as they were.
 */
#include "xls/convert/grid/steps.h"

namespace velquist::xls::grid {
namespace {

void find_top_and_bottom(const Analysis& analysis, const Selection<LineRow>& top_down,
                         ObjectRow& object) {
    // A line may cut slightly into the object: with a tolerance of 3 and y 100, one at 103 still
    // counts as above.
    const auto is_above = [&](const LineRow& line) {
        return runs_along(line, object) && line.y1 <= object.y + analysis.ii_x_tolerance;
    };
    const auto is_below = [&](const LineRow& line) {
        return runs_along(line, object) && line.y1 >= object.y2() - analysis.ii_x_tolerance;
    };
    if (const LineRow* top = last_of(top_down, is_above))
        object.topline = top->y1;
    if (const LineRow* bottom = first_of(top_down, is_below))
        object.bottomline = bottom->y1;
}

void find_left_and_right(const Analysis& analysis, const Selection<LineRow>& left_to_right,
                         ObjectRow& object) {
    // A vertical line borders the object only if it spans its whole height, give or take the
    // tolerance.
    const auto is_as_tall = [&](const LineRow& line) {
        return line.y1 <= object.y + analysis.ii_x_tolerance &&
               line.y2 >= object.y2() - analysis.ii_x_tolerance;
    };
    // Unlike the tests of height, this one is strict: a line exactly at the tolerance does not
    // count.
    const auto is_left = [&](const LineRow& line) {
        return is_as_tall(line) && line.x1 < object.x + analysis.ii_y_tolerance;
    };
    const auto is_right = [&](const LineRow& line) {
        return is_as_tall(line) && line.x1 > object.x2() - analysis.ii_y_tolerance;
    };
    if (const LineRow* left = last_of(left_to_right, is_left)) {
        object.leftline = left->x1;
        object.startcol = left->startcol;
    }
    if (const LineRow* right = first_of(left_to_right, is_right)) {
        object.rightline = right->x1;
        // The column that starts at the right line lies outside the object, so a line at column 6
        // makes it end in 5.
        object.endcol = right->startcol - 1;
    }
}

} // namespace

void find_bordering_lines(const Analysis& analysis, const BandContents& band) {
    for (ObjectRow* object : band.objects) {
        find_top_and_bottom(analysis, band.horizontal_lines, *object);
        find_left_and_right(analysis, band.vertical_lines, *object);
    }
}

} // namespace velquist::xls::grid
