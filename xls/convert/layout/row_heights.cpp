#include "xls/convert/layout/band_contents.h"
#include "xls/convert/layout/layout.h"

#include <map>

namespace velquist::xls {
namespace {

/// In layout units.
constexpr Length lowest_row = 60;
constexpr double layout_units_per_point = 4.9;

BandRow* find_band(Analysis& analysis, const std::string& reportname, std::string BandRow::*key,
                   const std::string& name) {
    const auto found = std::ranges::find_if(analysis.ids_bands, [&](const BandRow& band) {
        return band.reportname == reportname && band.*key == name;
    });
    return found == analysis.ids_bands.end() ? nullptr : &*found;
}

/// A band covers the rows of all its objects.
void record_band_range(Analysis& analysis, const BandContents& contents) {
    if (BandRow* band = find_band(analysis, contents.reportname, &BandRow::band, contents.band)) {
        band->startrow = std::ranges::min(contents.objects, {}, &ObjectRow::startrow)->startrow;
        band->endrow = std::ranges::max(contents.objects, {}, &ObjectRow::endrow)->endrow;
    }
}

/// A crosstab's header holds several levels, and each level covers the rows of its lowest object.
void record_level_ranges(Analysis& analysis, const Selection<ObjectRow>& top_down) {
    for (const ObjectRow* object : top_down) {
        if (BandRow* band =
                find_band(analysis, object->reportname, &BandRow::oldband, object->oldband)) {
            band->startrow = object->startrow;
            band->endrow = object->endrow;
        }
    }
}

/// How far the objects and lines of a report lie below the top of their own bands.
Length origin_of(const Analysis& analysis, const std::string& reportname) {
    const auto control = std::ranges::find(analysis.ids_reports, reportname, &ReportRow::name);
    return control == analysis.ids_reports.end() ? 0 : control->y;
}

/// The height that the horizontal lines give to the row of `object`; 0 when they give none.
Length ruled_height(const BandContents& band, const ObjectRow& object, Length origin) {
    const auto on_top_of = [](int row) {
        return [row](const LineRow& line) {
            return row == (line.above_all_objects ? 1 : line.startrow + 1);
        };
    };
    const LineRow* lower = first_of(band.horizontal_lines, on_top_of(object.startrow + 1));
    if (!lower)
        return 0;
    if (const LineRow* upper = last_of(band.horizontal_lines, on_top_of(object.startrow)))
        return lower->y1 - upper->y1;
    return lower->y1 - (object.startrow == 1 ? origin : object.y);
}

/// Where the last row of a band ends. A nested report below `object` brings rows of its own, so the
/// room of its control does not count.
Length end_of_last_row(const Analysis& analysis, const ObjectRow& object, Length band_end) {
    for (const ReportRow& control : analysis.ids_reports)
        if (object.reportname.empty() && control.band == object.band && control.y >= object.y2())
            band_end = std::min(band_end, control.y);
    return band_end;
}

/// The height of every row on which some object lies wholly. Each row reaches from the end of the
/// one before it to the first object of a later row, and the last to the end of the band.
std::map<int, Length> measure_rows(Analysis& analysis, const BandContents& band,
                                   const Selection<ObjectRow>& top_down) {
    const bool has_levels = analysis.processing == Processing::Crosstab && band.band == "header";
    const Length origin = origin_of(analysis, band.reportname);
    std::map<int, Length> heights;
    std::string level;
    Length top = origin;
    for (std::size_t i = 0; i < top_down.size(); ++i) {
        const ObjectRow& object = *top_down[i];
        if (object.startrow != object.endrow || heights.contains(object.startrow))
            continue;
        const ObjectRow* next = first_of(after(top_down, i), [&](const ObjectRow& other) {
            return other.startrow > object.startrow;
        });
        if (!next && has_levels && object.oldband != level) {
            level = object.oldband;
            top = origin;
        }
        const BandRow* whole =
            find_band(analysis, band.reportname, &BandRow::oldband, has_levels ? level : band.band);
        const Length band_end = origin + (whole ? whole->height : 0);
        const Length bottom = next ? next->y : end_of_last_row(analysis, object, band_end);
        const Length ruled = ruled_height(band, object, origin);
        heights[object.startrow] = ruled > 0 ? ruled : bottom - top;
        top = bottom;
    }
    return heights;
}

double in_points(Length height, Units units) {
    const Length layout_units =
        std::max(to_layout_units(height, units, Axis::Vertical), lowest_row);
    return static_cast<double>(layout_units) / layout_units_per_point;
}

} // namespace

void of_compute_row_heights(Analysis& analysis) {
    for (const BandContents& band : contents_by_band(analysis)) {
        if (band.objects.empty())
            continue;
        const Selection<ObjectRow> top_down = sorted_by(band.objects, &ObjectRow::y);
        if (analysis.processing == Processing::Crosstab)
            record_level_ranges(analysis, top_down);
        else
            record_band_range(analysis, band);
        for (const auto& [row, height] : measure_rows(analysis, band, top_down)) {
            analysis.ids_row_heights.push_back({.reportname = band.reportname,
                                                .band = band.band,
                                                .row = row,
                                                .height = in_points(height, analysis.is_units)});
        }
    }
}

} // namespace velquist::xls
