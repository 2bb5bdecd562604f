#pragma once

#include "runtime/data/layout.h"
#include "xls/convert/tables.h"

#include <string_view>

/// How a report's colours, fonts and pens become those of sheet cells.
namespace velquist::xls {

class n_dwr_colors;

/// The palette index of the colour of a text or a line.
int ink_colour(Color colour, n_dwr_colors& colors);
/// The same for a background, where black counts as none.
int background_colour(Color colour, n_dwr_colors& colors);

CellAlignment cell_alignment(Alignment alignment);

/// Thin, medium or thick, for a pen whose width is in `units`.
LineStyle of_get_border_style(Length pen_width, Units units);
LineStyle pen_line_style(const Pen& pen, Units units);

/// Copies the looks of `object` into `row`, whose `coltype` is already set. A colour that has an
/// expression is left to the band writer.
void copy_appearance(const LayoutObject& object, std::string_view currency_format,
                     n_dwr_colors& colors, ObjectRow& row);

} // namespace velquist::xls
