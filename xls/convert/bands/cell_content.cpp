/*
 * Produces the text and the formatting that one report object gives to its cell. The constructor
 * binds the object's properties to a store, value fetches the text for a data row, and store
 * appends it to the cell. The caller must set the cell's number format before value, because
 * fields are formatted with it, and must call store afterwards, because store may reset that
 * format.
 */
#include "xls/convert/bands/cell_content.h"

#include "runtime/core/code_page.h"
#include "runtime/core/text.h"
#include "xls/convert/collect/appearance.h"
#include "xls/convert/text_width.h"

#include <algorithm>
#include <cstdlib>

namespace velquist::xls {

CellContent::CellContent(const ObjectRow& object, const DataStore& rows)
    : object_(&object),
      text_(object.text, object.textexp, rows),
      visible_(object.visible, object.visibleexp, rows),
      format_(object.format, object.formatexp, rows),
      font_name_(object.fontname, object.fontnameexp, rows),
      font_size_(object.fontsize, object.fontsizeexp, rows),
      font_weight_(object.fontweight, object.fontweightexp, rows),
      italic_(object.fontitalic, object.fontitalicexp, rows),
      alignment_(object.alignment, object.alignmentexp, rows),
      font_colour_(object.fontcolor, object.fontcolorexp, rows),
      background_(object.bgcolor, object.bgcolorexp, rows) {
    // Only columns and computed fields read their value from the store; other objects use text_.
    if (object.stype == ObjectType::Column || object.stype == ObjectType::Compute)
        field_.emplace(rows, object.name, object.coltype, object.displayvalue);
}

bool CellContent::is_visible(int row) const {
    return visible_.at(row, [](const std::string& result) { return result == "1"; });
}

std::string CellContent::value(int row, const n_xls_cell& cell, bool shared) const {
    // In an n-up band, data row 4 with a rowindetail of 2 reads store row 5. Visibility is not
    // checked for fields here, so the caller has to ask is_visible before storing.
    if (field_)
        return field_->of_get_display_text(row + object_->rowindetail - 1,
                                           cell.iuo_format.is_num_format, shared);
    return is_visible(row) ? replace_all(text_.at(row), "\"", "") : "";
}

void CellContent::store(std::string value, int row, bool shared, n_dwr_colors& colors,
                        n_xls_cell& cell) const {
    // Must run before the value is appended, since an empty cell is the sign that no earlier
    // object has styled it. It also sets the font size that pad uses below.
    if (cell.is_value.empty())
        apply_style(row, colors, cell.iuo_format);
    if (value == "!" || value == "?")
        value.clear();

    cell.is_kind = shared ? CellKind::Text : object_->coltype;
    // The number format has already served in value; the cell now holds finished text.
    if (shared)
        cell.iuo_format.is_num_format = n_xls_format::general();
    if (cell.is_kind == CellKind::Text)
        pad(value, cell.iuo_format.ii_font_size);
    cell.is_value += value;
}

void CellContent::apply_style(int row, n_dwr_colors& colors, n_xls_format& format) const {
    // Drops the sign, so results of -9 and 9 both give size 9. These converters run only on
    // expression results; constants are used as they stand.
    const auto size = [](const std::string& result) { return std::llabs(to_long(result)); };
    const auto alignment = [](const std::string& result) {
        return cell_alignment(static_cast<Alignment>(to_long(result)));
    };
    const auto ink = [&](const std::string& result) { return ink_colour(to_long(result), colors); };

    format.of_set_size(static_cast<std::int16_t>(font_size_.at(row, size)));
    format.of_set_font_name(font_name_.at(row));
    format.iui_font_weight = static_cast<std::uint16_t>(font_weight_.at(row, to_long));
    format.of_set_italic(italic_.at(row, to_long));
    format.of_set_h_align(static_cast<std::int16_t>(alignment_.at(row, alignment)));
    format.iui_font_color = static_cast<std::uint16_t>(font_colour_.at(row, ink));
    // Without a colour of its own, the object keeps the band background painted earlier.
    if (const std::optional<int> colour = background_at(background_, row, colors))
        format.of_set_bg_color(*colour);
}

void CellContent::pad(std::string& text, int font_size) const {
    if (object_->objspace > 0) {
        text.insert(0, of_get_text_width(object_->objspace, font_size));
    } else if (object_->mergeflag) {
        const std::string blanks = of_get_text_width(object_->width, font_size);
        // Appends only the blanks beyond the text's length: 10 blanks and a length of 4 add 6. The
        // minimum matters for longer text, as append throws when the start position lies past the
        // end of blanks.
        text.append(blanks, std::min<std::size_t>(byte_length(text), blanks.size()));
    }
}

std::optional<int> background_at(const PerRow<int>& background, int row, n_dwr_colors& colors) {
    const int colour = background.at(
        row, [&](const std::string& result) { return background_colour(to_long(result), colors); });
    return colour == 0 || colour == no_colour ? std::nullopt : std::optional(colour);
}

} // namespace velquist::xls
