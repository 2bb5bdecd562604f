/*
 * Packs a cell format into BIFF8 font and XF records, and into the key by which equal formats
 * share an XF record. Making the key can rewrite the number format text, and the XF record takes
 * both indexes as they stand, so they have to be filled in beforehand. Building the XF record
 * changes the format too: it notes which groups of attributes differ from the defaults, then
 * settles the border and fill colours, and only then packs the fields into bits.
 */
#include "runtime/core/unicode.h"
#include "xls/writer/format.h"
#include "xls/writer/limits.h"

#include <type_traits>

namespace velquist::xls {
namespace {

constexpr std::size_t max_font_name = 255;
constexpr int solid = 1;

/// A value in its place within a field of several. Its excess bits cannot spill into a neighbour.
std::uint32_t bits(int value, int first, int count) {
    return (static_cast<std::uint32_t>(value) & ((1U << count) - 1)) << first;
}

std::uint32_t flag(bool on, int bit) {
    return on ? 1U << bit : 0;
}

int rotation_byte(int code) {
    // The byte holds 0 to 90 degrees upwards, or 90 plus the angle downwards, so a quarter turn
    // right is 180; 255 means stacked letters.
    switch (code) {
    case 1:
        return 255;
    case 2:
        return 90;
    case 3:
        return 180;
    default:
        return 0;
    }
}

// A side without a line gets colour 0, whatever was set. The automatic colour 0x7FFF has to be
// replaced, as a 7-bit field would cut it down to 127.
void settle_border_color(std::int16_t& side_color, int style) {
    if (style == line_style::none)
        side_color = 0;
    else if (side_color == color::automatic)
        side_color = color::system_foreground;
}

} // namespace

XfKey n_xls_format::of_xf_key() {
    const std::string_view text = is_num_format;
    if (text.find_first_not_of(' ') == std::string_view::npos || text == "?" || text == "!")
        is_num_format = general();
    XfKey key{*this};
    // The font's own fields stay in the key, so formats with different fonts still differ.
    key.fields.iui_font_index = 0;
    return key;
}

std::size_t XfKey::Hash::operator()(const XfKey& key) const {
    // Hashing raw bytes works only while equal fields mean equal bytes, so a new field that brings
    // padding stops the build here.
    static_assert(std::has_unique_object_representations_v<XfKey>, "padding would enter the hash");
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&key), sizeof key});
}

Blob n_xls_format::of_font_record() const {
    const auto whole_name = to_utf16(is_font_name);
    // The length is written in one byte. Names that differ only after 255 units therefore give the
    // same record and the same font key.
    const auto name = left_units(whole_name, max_font_name);
    const auto height = ii_font_size * twips_per_point;
    return Record(RecordId::Font)
        .u16(height)
        .u16(flag(ii_italic != 0, 1) | flag(ii_strikeout != 0, 3) | flag(ii_outline != 0, 4) |
             flag(ii_shadow != 0, 5))
        .u16(iui_font_color)
        .u16(iui_font_weight)
        .u16(ii_script)
        .u8(ii_underline)
        .u8(ii_font_family)
        .u8(ii_font_charset)
        .u8(0)
        .u8(name.size())
        .characters(name);
}

Blob n_xls_format::of_xf_record(XfKind kind) {
    constexpr std::uint32_t style_without_parent = 0xFFF5;
    // Has to come before the settling: an automatic fill colour counts as a fill here, but
    // settle_fill turns it into the default.
    const auto used = used_attributes();
    settle_border_colors();
    settle_fill();
    // As an example, a thin red left border alone makes the first 32-bit field 1 | 10 << 16, or
    // 0x000A0001.
    return Record(RecordId::Xf)
        .u16(iui_font_index)
        .u16(iui_num_format_index)
        .u16(kind == XfKind::Style ? style_without_parent
                                   : flag(ii_locked != 0, 0) | flag(ii_hidden != 0, 1))
        .u8(bits(ii_h_align, 0, 3) | flag(ii_text_wrap != 0, 3) | bits(ii_v_align, 4, 3) |
            flag(ii_justify_last != 0, 7))
        .u8(rotation_byte(ii_rotation))
        .u8(0)
        .u8(used)
        .u32(bits(ii_border_left, 0, 4) | bits(ii_border_right, 4, 4) | bits(ii_border_top, 8, 4) |
             bits(ii_border_bottom, 12, 4) | bits(ii_border_left_color, 16, 7) |
             bits(ii_border_right_color, 23, 7))
        .u32(bits(ii_border_top_color, 0, 7) | bits(ii_border_bottom_color, 7, 7) |
             bits(ii_pattern, 26, 6))
        .u16(bits(ii_pattern_color, 0, 7) | bits(ii_bg_color, 7, 7));
}

std::uint32_t n_xls_format::used_attributes() const {
    const bool aligned =
        ii_h_align != h_align::general || ii_v_align != v_align::bottom || ii_text_wrap != 0;
    const bool bordered =
        (ii_border_left | ii_border_right | ii_border_top | ii_border_bottom) != 0;
    const bool filled = ii_pattern_color != color::system_foreground ||
                        ii_bg_color != color::system_background || ii_pattern != 0;
    return flag(iui_num_format_index != 0, 2) | flag(iui_font_index != 0, 3) | flag(aligned, 4) |
           flag(bordered, 5) | flag(filled, 6) | flag(ii_hidden != 0 || ii_locked != 1, 7);
}

void n_xls_format::settle_border_colors() {
    settle_border_color(ii_border_left_color, ii_border_left);
    settle_border_color(ii_border_right_color, ii_border_right);
    settle_border_color(ii_border_top_color, ii_border_top);
    settle_border_color(ii_border_bottom_color, ii_border_bottom);
}

void n_xls_format::settle_fill() {
    if (ii_pattern_color == color::automatic)
        ii_pattern_color = color::system_foreground;
    if (ii_bg_color == color::automatic)
        ii_bg_color = color::system_background;

    const bool has_background = ii_bg_color != color::system_background;
    const bool has_pattern_color = ii_pattern_color != color::system_foreground;
    // A real pattern keeps its two colours, and so does a fill with both or neither of them set.
    if (ii_pattern > solid || has_background == has_pattern_color)
        return;
    // A solid fill shows its pattern colour.
    if (has_background)
        ii_pattern_color = ii_bg_color;
    // A background of 13 alone ends as pattern colour 13, background 64 and pattern 1. Settling
    // that again changes nothing.
    ii_bg_color = color::system_foreground;
    ii_pattern = solid;
}

} // namespace velquist::xls
