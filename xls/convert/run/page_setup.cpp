/*
 * Gives the sheet its frozen rows and its print settings. `freeze_header` works out the height of
 * the header from the analysed objects, whereas `copy_print_setup` reads the definition directly
 * and passes each margin through `in_inches`.
 */
#include "xls/convert/run/page_setup.h"

#include "runtime/data/definition.h"
#include "xls/convert/options.h"
#include "xls/writer/worksheet.h"

#include <algorithm>

namespace velquist::xls {
namespace {

// The lowest row that an object of the band reaches; a band without objects counts 0.
int rows_of(const Analysis& analysis, std::string_view band) {
    int rows = 0;
    for (const ObjectRow& object : analysis.ids_objects)
        if (object.band == band)
            rows = std::max(rows, object.endrow);
    return rows;
}

// The divisors are floating-point so that fractions survive: 2540 thousandths of a centimetre make
// 2.54 cm, hence 1 inch. Layout units leave the switch and are converted by way of pixels.
double in_inches(int margin, Units units) {
    constexpr double inches_per_pixel = 0.0104;
    constexpr double centimetres_per_inch = 2.54;
    switch (units) {
    case Units::Pixels:
        return margin * inches_per_pixel;
    case Units::ThousandthsOfInch:
        return margin / 1000.0;
    case Units::ThousandthsOfCentimetre:
        return margin / 1000.0 / centimetres_per_inch;
    case Units::Layout:
        break;
    }
    return static_cast<double>(units_to_pixels(margin, Axis::Horizontal)) * inches_per_pixel;
}

} // namespace

void freeze_header(const Analysis& analysis, int ii_freeze_header, n_xls_worksheet& sheet) {
    if (ii_freeze_header == freeze_nothing)
        return;
    int rows = rows_of(analysis, "header");
    // "header." with its dot matches the group headers but not "header", which is already counted.
    // Bands of nested reports are passed over. A header of 2 rows and a group header of 1 freeze
    // 3.
    if (ii_freeze_header == freeze_with_group_headers)
        for (const BandRow& band : analysis.ids_bands)
            if (band.reportname.empty() && band.band.starts_with("header."))
                rows += rows_of(analysis, band.band);
    // Title rows are given as first and last, counted from 0, while the panes take a number of
    // rows: 3 rows give 0 to 2, and 3. Without this check an empty header would give a last row of
    // -1.
    if (rows > 0) {
        sheet.of_set_title_rows(0, rows - 1);
        sheet.of_freeze_panes(rows, 0);
    }
}

void copy_print_setup(const Definition& definition, n_xls_worksheet& sheet) {
    const PrintSetup& print = definition.print;
    sheet.of_set_paper(static_cast<int>(print.paper));
    sheet.of_set_orientation(print.orientation == Orientation::Landscape ? PageSetup::landscape
                                                                         : PageSetup::portrait);
    sheet.of_set_print_scale(print.zoom);
    sheet.of_set_margin_left(in_inches(print.margins.left, definition.units));
    sheet.of_set_margin_right(in_inches(print.margins.right, definition.units));
    sheet.of_set_margin_top(in_inches(print.margins.top, definition.units));
    sheet.of_set_margin_bottom(in_inches(print.margins.bottom, definition.units));
}

} // namespace velquist::xls
