#pragma once

#include "tests/support/testing.h"
#include "xls/convert/layout/layout.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

/// Working tables made by hand, and their contents as short texts to compare.
namespace velquist::xls {

/// An analysis in layout units with the default tolerances, as the collection would leave it.
/// Objects and lines go into the band and report chosen last.
class Sketch : public Analysis {
public:
    Sketch() {
        ii_x_tolerance = ii_y_tolerance = 30;
        in("detail", 100);
    }

    Sketch& in(std::string band, Length height, std::string report = {}) {
        ids_bands.push_back({.reportname = std::move(report),
                             .band = band.substr(0, band.find('[')),
                             .oldband = band,
                             .height = height});
        if (ids_bands.size() > 1 && ids_objects.empty() && ids_lines.empty())
            ids_bands.erase(ids_bands.begin());
        return *this;
    }

    Sketch& text(std::string name, Length x, Length y, Length width, Length height = 60,
                 CellAlignment alignment = CellAlignment::Centre) {
        const BandRow& band = ids_bands.back();
        ids_objects.push_back({.reportname = band.reportname,
                               .name = std::move(name),
                               .band = band.oldband,
                               .oldband = band.oldband,
                               .stype = ObjectType::Text,
                               .x = x,
                               .y = y,
                               .width = width,
                               .height = height,
                               .alignment = alignment});
        return *this;
    }

    Sketch& line(Length x1, Length y1, Length x2, Length y2) {
        const BandRow& band = ids_bands.back();
        ids_lines.push_back({band.reportname, "l", band.oldband, x1, y1, x2, y2});
        return *this;
    }

    Sketch& verticals(const std::vector<Length>& positions, Length top, Length bottom) {
        for (const Length x : positions)
            line(x, top, x, bottom);
        return *this;
    }

    Sketch& with(Processing kind) {
        processing = kind;
        return *this;
    }

    Sketch& laid_out() {
        of_prepare_lines(*this);
        of_build_columns(*this);
        of_compute_grid(*this);
        of_compute_row_heights(*this);
        return *this;
    }
};

/// Every row of a table as `show` gives it, separated by blanks.
template <class Rows, class Show>
std::string listed(const Rows& rows, Show show) {
    std::string list;
    for (const auto& row : rows)
        list += (list.empty() ? "" : " ") + show(row);
    return list;
}

/// The cells that the objects or lines cover, such as "A1 B1:C2".
template <class Rows>
std::string cells_of(const Rows& rows) {
    return listed(rows, [](const auto& row) {
        const std::string first = char('A' + row.startcol - 1) + std::to_string(row.startrow);
        const std::string last = char('A' + row.endcol - 1) + std::to_string(row.endrow);
        return first == last ? first : first + ":" + last;
    });
}

} // namespace velquist::xls
