/*
 * Gives each line of a band its place in the grid, measured against objects whose rows are already
 * settled. A horizontal line takes the row of the last object that ends at or above it, and a
 * range of columns. A vertical line takes one column and the rows between the first object below
 * its top and the last one above its bottom.
 */
#include "xls/convert/grid/steps.h"

#include <tuple>

namespace velquist::xls::grid {
namespace {

/// The objects of a band by row and the columns by position, to measure lines against.
class Ruler {
public:
    Ruler(const Analysis& analysis, const BandContents& band)
        : analysis_(analysis),
          columns_(table_columns(analysis)),
          by_row_(sorted_by(band.objects, [](const ObjectRow& object) {
              return std::tuple(object.startrow, object.endrow);
          })) {}

    // The search goes by row, not by position, so of several objects that end above `y` the one
    // that starts on the highest row number wins.
    const ObjectRow* last_object_above(Length y) const {
        return last_of(by_row_, [&](const ObjectRow& object) {
            return object.y2() <= y + analysis_.ii_x_tolerance;
        });
    }

    const ObjectRow* first_object_below(Length y) const {
        return first_of(by_row_, [&](const ObjectRow& object) {
            return object.y >= y - analysis_.ii_x_tolerance;
        });
    }

    // With a tolerance of 5 and columns at 0, 100 and 200, a line at 97 already belongs to the
    // second one.
    int column_at(Length x) const {
        const ColumnRow* found = last_of(columns_, [&](const ColumnRow& column) {
            return column.x <= x + analysis_.ii_y_tolerance;
        });
        return found ? found->startcol : analysis_.ii_first_column;
    }

    /// The last column that a horizontal line enters by more than the tolerance.
    int last_column_of(const LineRow& line) const {
        const ColumnRow* beyond = first_of(columns_, [&](const ColumnRow& column) {
            return column.x >= line.x2 - analysis_.ii_y_tolerance;
        });
        // The lower bound keeps a very short line on its starting column, so `startcol` must be
        // set before this call.
        return beyond ? std::max(beyond->startcol - 1, line.startcol) : analysis_.ii_column_count;
    }

private:
    const Analysis& analysis_;
    Selection<const ColumnRow> columns_;
    Selection<ObjectRow> by_row_;
};

} // namespace

void place_lines(const Analysis& analysis, const BandContents& band) {
    const Ruler ruler(analysis, band);
    for (LineRow* line : band.horizontal_lines) {
        const ObjectRow* above = ruler.last_object_above(line->y1);
        // The flag tells a line on top of row 1 from one below it, as both get `startrow` 1.
        line->above_all_objects = above == nullptr;
        line->startrow = line->endrow = above ? above->startrow : 1;
        line->startcol = ruler.column_at(line->x1);
        line->endcol = ruler.last_column_of(*line);
    }
    for (LineRow* line : band.vertical_lines) {
        const ObjectRow* first = ruler.first_object_below(line->y1);
        const ObjectRow* last = ruler.last_object_above(line->y2);
        line->startrow = first ? first->startrow : 1;
        line->endrow = last ? last->endrow : line->startrow;
        line->startcol = line->endcol = ruler.column_at(line->x1);
    }
}

} // namespace velquist::xls::grid
