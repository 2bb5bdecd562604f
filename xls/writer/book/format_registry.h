#pragma once

#include "xls/writer/format.h"

#include <unordered_map>
#include <vector>

namespace velquist::xls {

/// Gives each distinct cell format, font and custom number format of a workbook one record.
/// Positions count from 1 in the order of first registration; the finders give -1 for none.
class n_xls_formats {
public:
    /// What to add to a position for the index by which the file refers to it.
    static constexpr int xf_offset = 14, font_offset = 5, num_format_offset = 163;

    /// The format's position. One that is new has its font and number format indexes filled in.
    /// Throws `RuntimeError` when the file has no index left for it.
    int of_register_xf(n_xls_format& format);

    int of_find_xf_key(const XfKey& key) const;
    int of_find_font_key(const Blob& key) const;
    int of_find_num_format(const std::string& text) const;

    const std::vector<Blob>& xf_records() const { return iblb_xf_records; }
    const std::vector<Blob>& font_records() const { return iblb_font_records; }
    const std::vector<std::string>& num_formats() const { return is_num_formats; }

private:
    int font_index(const n_xls_format& format);
    int num_format_index(const std::string& text);

    std::vector<Blob> iblb_xf_records;
    std::vector<Blob> iblb_font_records;
    std::vector<std::string> is_num_formats;
    std::unordered_map<XfKey, int, XfKey::Hash> xf_positions_;
    std::unordered_map<Blob, int> font_positions_;
    std::unordered_map<std::string, int> num_format_positions_;
};

/// The cell XF of the default format, which a workbook registers first.
inline constexpr int default_xf = n_xls_formats::xf_offset + 1;

} // namespace velquist::xls
