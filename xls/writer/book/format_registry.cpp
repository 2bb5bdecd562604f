/*
 * Shares one record among equal cell formats, fonts or number format texts, and turns positions
 * into file indexes. of_register_xf() drives it: a new format first gets its font and number
 * format indexes, then its XF record is packed with them. The maps hold positions in the vectors,
 * so records may only be appended, never removed or reordered.
 */
#include "xls/writer/book/format_registry.h"

#include "runtime/core/text.h"

namespace velquist::xls {
namespace {

/// The built-in number formats that read the same in every locale.
const std::unordered_map<std::string_view, int> system_formats{
    {"0", 1},        {"0.00", 2},      {"#,##0", 3},      {"#,##0.00", 4},  {"0%", 9},
    {"0.00%", 10},   {"0.00E+00", 11}, {"# ?/?", 12},     {"# ?\?/??", 13}, {"h:mm", 20},
    {"h:mm:ss", 21}, {"mm:ss", 45},    {"[h]:mm:ss", 46}, {"##0.0E+0", 48}, {"@", 49}};

/// Beyond this, the largest of the three kinds of index could pass 16 bits.
constexpr std::size_t max_formats = UINT16_MAX - n_xls_formats::num_format_offset;

// Looks up without inserting, which lets the finders be const.
int position_in(const auto& positions, const auto& key) {
    const auto found = positions.find(key);
    return found != positions.end() ? found->second : -1;
}

// The size after the append is the position counted from 1, which leaves 0 free to mean "not
// registered yet".
int append(std::vector<std::string>& list, std::string element) {
    list.push_back(std::move(element));
    return static_cast<int>(list.size());
}

} // namespace

int n_xls_formats::of_register_xf(n_xls_format& format) {
    const auto key = format.of_xf_key();
    if (const int position = of_find_xf_key(key); position > 0)
        return position;
    // Checking the XFs is enough, as each new one adds at most one font and one number format:
    // 65,372 + 163 is exactly 65,535.
    if (iblb_xf_records.size() == max_formats)
        throw RuntimeError("工作簿中的单元格格式太多");

    format.iui_font_index = font_index(format);
    // An index that is already set is kept, and the text is not looked up.
    if (format.iui_num_format_index == 0)
        format.iui_num_format_index = num_format_index(format.is_num_format.str());
    const int position = append(iblb_xf_records, format.of_xf_record(XfKind::Cell));
    xf_positions_.emplace(key, position);
    // Registering has changed the format; it must still be found, and not get a second record.
    xf_positions_.emplace(format.of_xf_key(), position);
    return position;
}

int n_xls_formats::font_index(const n_xls_format& format) {
    // The subscript inserts 0 for an unknown font. The first one registered gets position 1 and so
    // index 6.
    auto& position = font_positions_[format.of_font_key()];
    if (position == 0)
        position = append(iblb_font_records, format.of_font_record());
    return font_offset + position;
}

int n_xls_formats::num_format_index(const std::string& text) {
    if (equal_ignoring_case(text, n_xls_format::general()))
        return 0;
    // Built-in formats match by exact text and need no record: "0.00" is 2, while the first custom
    // text becomes 164.
    if (const auto built_in = system_formats.find(text); built_in != system_formats.end())
        return built_in->second;
    auto& position = num_format_positions_[text];
    if (position == 0)
        position = append(is_num_formats, text);
    return num_format_offset + position;
}

int n_xls_formats::of_find_xf_key(const XfKey& key) const {
    return position_in(xf_positions_, key);
}

int n_xls_formats::of_find_font_key(const Blob& key) const {
    return position_in(font_positions_, key);
}

int n_xls_formats::of_find_num_format(const std::string& text) const {
    return position_in(num_format_positions_, text);
}

} // namespace velquist::xls
