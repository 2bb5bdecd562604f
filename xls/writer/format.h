#pragma once

#include "xls/writer/biff/record.h"
#include "xls/writer/containers/shared_text.h"

namespace velquist::xls {

/// Colours are palette indexes from 8 to 63, or one of the three beyond them.
namespace color {
inline constexpr int black = 8, white = 9, red = 10, green = 11, blue = 12;
inline constexpr int first = black, last = 63;
inline constexpr int system_foreground = 64, system_background = 65, automatic = 0x7FFF;
} // namespace color

namespace h_align {
inline constexpr int general = 0, left = 1, centre = 2, right = 3, fill = 4, justify = 5,
                     centre_across = 6, distributed = 7;
}

namespace v_align {
inline constexpr int top = 0, centre = 1, bottom = 2, justify = 3, distributed = 4;
}

namespace line_style {
inline constexpr int none = 0, thin = 1, medium = 2, dashed = 3, dotted = 4, thick = 5;
}

inline constexpr int normal_weight = 400, bold_weight = 700;

enum class XfKind { Cell, Style };
struct XfKey;

/// The font, number format, alignment, borders, fill and protection of a cell: a plain value that
/// allocates nothing, so every cell has its own. Set the fields directly or through the setters.
struct n_xls_format {
    static SharedText default_font();
    static SharedText general();

    SharedText is_font_name = default_font();
    /// Blank, "?" and "!" are written as "General".
    SharedText is_num_format = general();
    /// Both are filled in by the registry; a number format index that is not 0 overrides the text.
    std::uint16_t iui_font_index = 0;
    std::uint16_t iui_num_format_index = 0;

    std::int16_t ii_font_size = 10; ///< In points.
    std::uint16_t iui_font_weight = normal_weight;
    std::int16_t ii_italic = 0;
    std::uint16_t iui_font_color = color::automatic;
    std::int16_t ii_underline = 0;
    std::int16_t ii_strikeout = 0;
    std::int16_t ii_outline = 0;
    std::int16_t ii_shadow = 0;
    std::int16_t ii_script = 0; ///< 1 superscript, 2 subscript.
    std::int16_t ii_font_family = 0;
    std::int16_t ii_font_charset = 0;

    std::int16_t ii_hidden = 0;
    std::int16_t ii_locked = 1;

    std::int16_t ii_h_align = h_align::general;
    std::int16_t ii_text_wrap = 0;
    std::int16_t ii_v_align = v_align::bottom;
    std::int16_t ii_justify_last = 0;
    std::int16_t ii_rotation = 0; ///< 1 stacked, 2 turned left, 3 turned right; otherwise upright.

    /// One of the two colours alone, without a pattern, is written as a solid fill.
    std::int16_t ii_pattern_color = color::system_foreground;
    std::int16_t ii_bg_color = color::system_background;
    std::int16_t ii_pattern = 0;

    std::int16_t ii_border_bottom = line_style::none;
    std::int16_t ii_border_top = line_style::none;
    std::int16_t ii_border_left = line_style::none;
    std::int16_t ii_border_right = line_style::none;
    std::int16_t ii_border_bottom_color = color::system_foreground;
    std::int16_t ii_border_top_color = color::system_foreground;
    std::int16_t ii_border_left_color = color::system_foreground;
    std::int16_t ii_border_right_color = color::system_foreground;

    /// 1 keeps the format's XF record apart from that of an otherwise equal one.
    std::int16_t ii_own_xf = 0;

    bool operator==(const n_xls_format&) const = default;
    void of_copy_format(const n_xls_format& source) { *this = source; }

    void of_set_font_name(SharedText name) { is_font_name = name; }
    void of_set_size(std::int16_t points) { ii_font_size = points; }
    void of_set_bold(bool on) { iui_font_weight = on ? bold_weight : normal_weight; }
    void of_set_italic(bool on) { ii_italic = on ? 1 : 0; }
    void of_set_underline(std::int16_t style) { ii_underline = style; }
    void of_set_strikeout(bool on) { ii_strikeout = on ? 1 : 0; }
    void of_set_outline(bool on) { ii_outline = on ? 1 : 0; }
    void of_set_hidden(bool on) { ii_hidden = on ? 1 : 0; }
    void of_set_locked(bool on) { ii_locked = on ? 1 : 0; }
    void of_set_own_xf() { ii_own_xf = 1; }

    void of_set_num_format(SharedText text);
    void of_set_num_format_index(std::uint16_t index) { iui_num_format_index = index; }

    void of_set_h_align(std::int16_t alignment) { ii_h_align = alignment; }
    void of_set_v_align(std::int16_t alignment) { ii_v_align = alignment; }
    void of_set_merge() { of_set_h_align(h_align::centre_across); }
    void of_set_justify_last() { ii_justify_last = 1; }
    void of_set_text_wrap(bool on) { ii_text_wrap = on ? 1 : 0; }

    /// These give 1, or -1 without a change for a value outside the range.
    int of_set_align(std::string_view word); ///< "left", "center", "top", "vcenter" and so on.
    int of_set_script(int script);           ///< 0 to 2.
    int of_set_pattern(int pattern);         ///< 0 to 18.
    int of_set_rotation(int code);           ///< 0 to 180, and 255.

    void of_set_left(std::int16_t style) { ii_border_left = style; }
    void of_set_right(std::int16_t style) { ii_border_right = style; }
    void of_set_top(std::int16_t style) { ii_border_top = style; }
    void of_set_bottom(std::int16_t style) { ii_border_bottom = style; }
    void of_set_border(std::int16_t style);

    /// An index below 8 is raised by 8, and one above 63 is the automatic colour.
    void of_set_font_color(int index) { iui_font_color = stored_color(index); }
    void of_set_fg_color(int index) { ii_pattern_color = stored_color(index); }
    void of_set_bg_color(int index) { ii_bg_color = stored_color(index); }
    void of_set_left_color(int index) { ii_border_left_color = stored_color(index); }
    void of_set_right_color(int index) { ii_border_right_color = stored_color(index); }
    void of_set_top_color(int index) { ii_border_top_color = stored_color(index); }
    void of_set_bottom_color(int index) { ii_border_bottom_color = stored_color(index); }
    void of_set_border_color(int index);

    /// The index of an English colour name in any letter case; an unknown one is automatic.
    static int of_color_index(std::string_view name);
    void of_set_font_color_name(std::string_view name) { of_set_font_color(of_color_index(name)); }
    void of_set_fg_color_name(std::string_view name) { of_set_fg_color(of_color_index(name)); }
    void of_set_bg_color_name(std::string_view name) { of_set_bg_color(of_color_index(name)); }
    void of_set_left_color_name(std::string_view name) { of_set_left_color(of_color_index(name)); }
    void of_set_right_color_name(std::string_view name) {
        of_set_right_color(of_color_index(name));
    }
    void of_set_top_color_name(std::string_view name) { of_set_top_color(of_color_index(name)); }
    void of_set_bottom_color_name(std::string_view name) {
        of_set_bottom_color(of_color_index(name));
    }
    void of_set_border_color_name(std::string_view name) {
        of_set_border_color(of_color_index(name));
    }

    /// Formats with equal keys share a record. A font's record says all about it, so is its key.
    Blob of_font_key() const { return of_font_record(); }
    /// Turns a blank number format into "General" first.
    XfKey of_xf_key();

    Blob of_font_record() const;
    /// Leaves the colours and the pattern as the record holds them.
    Blob of_xf_record(XfKind kind);

private:
    static std::int16_t stored_color(int index);
    std::uint32_t used_attributes() const;
    void settle_border_colors();
    void settle_fill();
};

/// All of a format but its font index, which follows from the rest.
struct XfKey {
    n_xls_format fields;

    bool operator==(const XfKey&) const = default;

    struct Hash {
        std::size_t operator()(const XfKey& key) const;
    };
};

} // namespace velquist::xls
