/*
 * Decides which columns each object of a band covers. The main report's title takes the whole
 * table, an object alone between two vertical lines keeps the columns it already has, and the
 * others are laid against the column edges. `ii_column_count` must be set before this runs.
 */
#include "xls/convert/grid/steps.h"

namespace velquist::xls::grid {
namespace {

bool shares_its_frame(const ObjectRow& object, const BandContents& band) {
    return first_of(band.objects, [&](const ObjectRow& other) {
               return other.name != object.name && other.topline == object.topline &&
                      other.bottomline == object.bottomline && other.leftline == object.leftline &&
                      other.rightline == object.rightline;
           }) != nullptr;
}

/// The object covers every column that lies neither wholly left nor wholly right of it. A column
/// that begins exactly where the object ends still counts.
void lay_against_columns(const Analysis& analysis, const Selection<const ColumnRow>& columns,
                         ObjectRow& object) {
    // A column without a width has no right edge to compare, so it never counts as lying left.
    // With columns 1 to 3 at 0, 100 and 200, each 100 wide, an object from 120 to 180 covers
    // column 2 alone.
    const ColumnRow* left = last_of(columns, [&](const ColumnRow& column) {
        return column.width && column.x + *column.width <= object.x;
    });
    const ColumnRow* right =
        first_of(columns, [&](const ColumnRow& column) { return column.x > object.x2(); });
    object.startcol = left ? left->startcol + 1 : analysis.ii_first_column;
    object.endcol = right ? right->startcol - 1 : analysis.ii_column_count;
}

} // namespace

Selection<const ColumnRow> table_columns(const Analysis& analysis) {
    return rows_where(analysis.ids_columns, [&](const ColumnRow& column) {
        return column.startcol >= analysis.ii_first_column;
    });
}

void span_columns(const Analysis& analysis, const BandContents& band) {
    const Selection<const ColumnRow> columns = table_columns(analysis);
    for (ObjectRow* object : band.objects) {
        if (object->name == report_title && object->reportname.empty()) {
            object->startcol = analysis.ii_first_column;
            object->endcol = analysis.ii_column_count;
            continue;
        }
        const bool between_lines = object->leftline > 0 && object->rightline > 0;
        // Objects that share a frame would all claim the same columns, so their own edges decide
        // instead.
        object->cellflag = between_lines && shares_its_frame(*object, band);
        if (!between_lines || object->cellflag)
            lay_against_columns(analysis, columns, *object);
        // An object past the right edge of the last column starts at `ii_column_count` + 1, and
        // its end is raised to match.
        object->endcol = std::max(object->endcol, object->startcol);
    }
}

} // namespace velquist::xls::grid
