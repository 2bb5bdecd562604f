#include "xls/convert/grid/steps.h"

#include <tuple>
#include <utility>

namespace velquist::xls::grid {
namespace {

/// In layout units: an object that enters a column by less has no claim to it.
constexpr Length least_overlap = 100;
/// In layout units: room that is not worth filling with blanks.
constexpr Length negligible_space = 50;

Length as_space(Length distance, Units units) {
    const Length space = to_layout_units(distance, units, Axis::Horizontal);
    return space > negligible_space ? space : 0;
}

/// Unset for the column after the table, where objects right of every column go.
std::optional<Length> left_edge(const Analysis& analysis, int column) {
    if (column < 1 || std::cmp_greater(column, analysis.ids_columns.size()))
        return std::nullopt;
    return analysis.ids_columns[static_cast<std::size_t>(column - 1)].x;
}

/// Tries to take a column from one of two objects that overlap only slightly.
bool pull_apart(const Analysis& analysis, ObjectRow& earlier, ObjectRow& object) {
    const Length least = from_layout_units(least_overlap, analysis.is_units, Axis::Horizontal);

    const std::optional<Length> next_edge = left_edge(analysis, object.startcol + 1);
    if (object.endcol > earlier.endcol && next_edge && *next_edge - object.x < least) {
        ++object.startcol;
        object.objspace = 0;
        return true;
    }
    const std::optional<Length> edge = left_edge(analysis, object.startcol);
    if (!edge || earlier.x2() - *edge >= least)
        return false;
    if (earlier.endcol > earlier.startcol) {
        earlier.endcol = object.startcol - 1;
        object.objspace = 0;
        return true;
    }
    if (object.endcol > object.startcol) {
        --object.endcol;
        return true;
    }
    return false;
}

void share_cell(ObjectRow& earlier, ObjectRow& object, Units units) {
    object.startcol = earlier.startcol;
    object.objspace = as_space(object.x - earlier.x2(), units);
    earlier.mergeflag = true;
    earlier.width = as_space(earlier.width, units);
}

} // namespace

void resolve_overlaps(const Analysis& analysis, const BandContents& band) {
    const Selection<ObjectRow> left_to_right = sorted_by(band.objects, [](const ObjectRow& object) {
        return std::tuple(object.x, object.startrow, object.x2());
    });
    for (std::size_t i = 0; i < left_to_right.size(); ++i) {
        ObjectRow& object = *left_to_right[i];
        const std::optional<Length> edge = left_edge(analysis, object.startcol);
        if (object.alignment == CellAlignment::Left && edge)
            object.objspace = as_space(object.x - *edge, analysis.is_units);
        ObjectRow* earlier = last_of(before(left_to_right, i), [&](const ObjectRow& other) {
            return other.startrow <= object.endrow && other.endrow >= object.startrow &&
                   other.endcol >= object.startcol;
        });
        if (earlier && !pull_apart(analysis, *earlier, object))
            share_cell(*earlier, object, analysis.is_units);
    }
}

} // namespace velquist::xls::grid
