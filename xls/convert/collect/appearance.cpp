/*
 * Turns the looks of a layout object into the constants and expressions of its ObjectRow.
 * copy_appearance handles a whole object, while the colour and pen functions can also be called
 * alone for bands and lines. A colour is first resolved to plain RGB and then to a palette index,
 * both through the n_dwr_colors that the caller passes along.
 */
#include "xls/convert/collect/appearance.h"

#include "xls/convert/number_format.h"
#include "xls/writer/colors.h"

#include <cstdlib>

namespace velquist::xls {
namespace {

constexpr int default_font_size = 9;

template <class T>
void copy(const Property<T>& property, T& constant, std::string& expression) {
    constant = property.value;
    expression = property.expression;
}

void copy_font(const Font& font, ObjectRow& row) {
    copy(font.face, row.fontname, row.fontnameexp);
    copy(font.weight, row.fontweight, row.fontweightexp);
    copy(font.italic, row.fontitalic, row.fontitalicexp);
    copy(font.height, row.fontsize, row.fontsizeexp);
    // A size of 0 becomes 9 and a negative one loses its sign, so -12 gives 12.
    row.fontsize = row.fontsize == 0 ? default_font_size : std::abs(row.fontsize);
}

void copy_colours(const LayoutObject& object, n_dwr_colors& colors, ObjectRow& row) {
    row.fontcolorexp = object.color.expression;
    // With an expression the constant is not looked up, so it takes no part in the palette and the
    // field keeps its initial value.
    if (row.fontcolorexp.empty())
        row.fontcolor = ink_colour(object.color.value, colors);
    row.bgcolorexp = object.background.expression;
    if (row.bgcolorexp.empty())
        row.bgcolor = background_colour(object.background.value, colors);
}

} // namespace

int ink_colour(Color colour, n_dwr_colors& colors) {
    return colors.of_to_palette_index(colors.of_to_rgb(colour));
}

int background_colour(Color colour, n_dwr_colors& colors) {
    const Color rgb = colors.of_to_rgb(colour);
    // Compared after the conversion, so a system colour that resolves to black counts as none too.
    return rgb == black_color ? no_colour : colors.of_to_palette_index(rgb);
}

CellAlignment cell_alignment(Alignment alignment) {
    if (alignment == Alignment::Right)
        return CellAlignment::Right;
    return alignment == Alignment::Center ? CellAlignment::Centre : CellAlignment::Left;
}

LineStyle of_get_border_style(Length pen_width, Units units) {
    constexpr Length widest_thin = 5;
    constexpr Length widest_medium = 10;
    // The limits apply to the converted width and belong to the thinner style: 5 is thin, 6 and 10
    // are medium, 11 is thick.
    const Length width = to_layout_units(pen_width, units, Axis::Vertical);
    if (width > widest_medium)
        return LineStyle::Thick;
    return width > widest_thin ? LineStyle::Medium : LineStyle::Thin;
}

LineStyle pen_line_style(const Pen& pen, Units units) {
    // A dashed or dotted style wins over the width, which is then ignored.
    if (pen.style == PenStyle::Dash)
        return LineStyle::Dashed;
    return pen.style == PenStyle::Dot ? LineStyle::Dotted : of_get_border_style(pen.width, units);
}

void copy_appearance(const LayoutObject& object, std::string_view currency_format,
                     n_dwr_colors& colors, ObjectRow& row) {
    copy(object.text, row.text, row.textexp);
    copy(object.visible, row.visible, row.visibleexp);
    copy(of_map_format(object.format, row.coltype, currency_format), row.format, row.formatexp);
    copy_colours(object, colors, row);
    copy_font(object.font, row);
    row.alignment = cell_alignment(object.alignment.value);
    row.alignmentexp = object.alignment.expression;
    row.border = object.border == Border::Box;
}

} // namespace velquist::xls
