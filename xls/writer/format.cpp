/*
 * Checks and stores the settings of a cell format. Words are looked up in fixed tables and numbers
 * are tested against a range; a setter that can refuse its input gives -1 and leaves the fields as
 * they were, and otherwise gives 1. Colour indexes are never refused but brought into a form that
 * can be stored.
 */
#include "xls/writer/format.h"

#include "runtime/core/text.h"

#include <map>

namespace velquist::xls {
namespace {

using Words = std::map<std::string_view, std::int16_t>;

// The word is trimmed and put into lower case before the search, so the tables must hold their
// words in lower case.
Nullable<std::int16_t> look_up(const Words& words, std::string_view word) {
    const auto found = words.find(lower(trim(word)));
    return found != words.end() ? Nullable<std::int16_t>(found->second) : null;
}

int set_if(bool acceptable, std::int16_t& field, int value) {
    if (!acceptable)
        return -1;
    field = static_cast<std::int16_t>(value);
    return 1;
}

} // namespace

SharedText n_xls_format::default_font() {
    static const SharedText name = "Arial";
    return name;
}

SharedText n_xls_format::general() {
    static const SharedText text = "General";
    return text;
}

void n_xls_format::of_set_num_format(SharedText text) {
    is_num_format = text;
    // An index set earlier would belong to the former text, so it is cleared along with it.
    iui_num_format_index = 0;
}

int n_xls_format::of_set_align(std::string_view word) {
    static const Words across{
        {"left", h_align::left},           {"centre", h_align::centre},
        {"center", h_align::centre},       {"right", h_align::right},
        {"fill", h_align::fill},           {"justify", h_align::justify},
        {"merge", h_align::centre_across}, {"equal_space", h_align::distributed}};
    static const Words down{{"top", v_align::top},          {"vcentre", v_align::centre},
                            {"vcenter", v_align::centre},   {"bottom", v_align::bottom},
                            {"vjustify", v_align::justify}, {"vequal_space", v_align::distributed}};
    // One word is tried in both tables, which have no word in common. "top" is found only in the
    // second, so the horizontal alignment keeps its value; an unknown word changes neither.
    const auto horizontal = look_up(across, word);
    const auto vertical = look_up(down, word);
    ii_h_align = horizontal.value_or(ii_h_align);
    ii_v_align = vertical.value_or(ii_v_align);
    return horizontal.has_value() || vertical.has_value() ? 1 : -1;
}

int n_xls_format::of_set_script(int script) {
    return set_if(script >= 0 && script <= 2, ii_script, script);
}

int n_xls_format::of_set_pattern(int pattern) {
    return set_if(pattern >= 0 && pattern <= 18, ii_pattern, pattern);
}

int n_xls_format::of_set_rotation(int code) {
    // The codes from 181 to 254 are refused, although 255 is accepted.
    return set_if((code >= 0 && code <= 180) || code == 255, ii_rotation, code);
}

void n_xls_format::of_set_border(std::int16_t style) {
    ii_border_left = ii_border_right = ii_border_top = ii_border_bottom = style;
}

void n_xls_format::of_set_border_color(int index) {
    ii_border_left_color = ii_border_right_color = ii_border_top_color = ii_border_bottom_color =
        stored_color(index);
}

// The numbers 0 to 7 are moved up to the first palette entries, so 2 becomes 10, the same red as
// index 10 itself. Anything above 63 becomes automatic.
std::int16_t n_xls_format::stored_color(int index) {
    if (index < color::first)
        index += color::first;
    return static_cast<std::int16_t>(index > color::last ? color::automatic : index);
}

// The indexes match the default palette: "orange" is 53, which holds 0xFF6600 there. If that entry
// is replaced, the name gives the new colour. An unknown name gives automatic, not an error.
int n_xls_format::of_color_index(std::string_view name) {
    static const Words names{{"black", 8}, {"white", 9},   {"red", 10},     {"lime", 11},
                             {"blue", 12}, {"yellow", 13}, {"magenta", 14}, {"fuchsia", 14},
                             {"aqua", 15}, {"cyan", 15},   {"brown", 16},   {"green", 17},
                             {"navy", 18}, {"purple", 20}, {"silver", 22},  {"gray", 23},
                             {"grey", 23}, {"orange", 53}};
    return look_up(names, name).value_or(color::automatic);
}

} // namespace velquist::xls
