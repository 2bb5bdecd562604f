/*
 * Groups the rows of `ids_objects` and `ids_lines` by report and band; the groups hold pointers
 * into those collections, so callers change the originals through them and must group again once
 * rows are added or bands renamed.
 */
#include "xls/convert/layout/band_contents.h"

#include <map>
#include <utility>

namespace velquist::xls {

std::vector<BandContents> contents_by_band(Analysis& analysis) {
    std::map<std::pair<std::string, std::string>, BandContents> by_name;
    for (ObjectRow& object : analysis.ids_objects)
        by_name[{object.reportname, object.band}].objects.push_back(&object);
    for (LineRow& line : analysis.ids_lines) {
        // The first object or line of a band creates its entry, so a band with lines alone has an
        // empty `objects`.
        BandContents& band = by_name[{line.reportname, line.band}];
        (line.linetype == LineType::Horizontal ? band.horizontal_lines : band.vertical_lines)
            .push_back(&line);
    }

    std::vector<BandContents> bands;
    bands.reserve(by_name.size());
    for (auto& [name, band] : by_name) {
        bands.push_back({.reportname = name.first,
                         .band = name.second,
                         .objects = std::move(band.objects),
                         .horizontal_lines = sorted_by(band.horizontal_lines, &LineRow::y1),
                         .vertical_lines = sorted_by(band.vertical_lines, &LineRow::x1)});
    }
    return bands;
}

} // namespace velquist::xls
