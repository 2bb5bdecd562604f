/*
 * Keeps the sizes, formats and visibility of columns and rows, counted from 0, and writes their
 * records. Column settings are collected and go to the head only when `pack_columns` runs, whereas
 * each accepted row call appends its record to the body at once. Both kinds of line remember
 * earlier settings, so that a call which changes one of them can write the others again.
 */
#include "xls/writer/workbook.h"

#include <cmath>

namespace velquist::xls {
namespace {

constexpr int default_column_characters = 8;
/// What applications show as the width of such a column.
constexpr double default_column_width = 8.43;
constexpr int default_row_twips = 255;
constexpr int max_row_twips = 8190;

/// In 1/256 of a character. A cell's padding is added whole from one character up.
int of_column_width_units(double width) {
    // A width of 8.43 gives 8.72 * 256 + 0.43 * 256, cut to 2342. Below one character there is no
    // padding but a factor: 0.5 gives 230. The cap of 65280 fits the record's 16 bits.
    constexpr int units = 256;
    constexpr double padding = 0.72;
    constexpr double narrow_factor = 1.8;
    const double whole = std::trunc(width);
    const double fraction = width - whole;
    return truncated(whole >= 1 ? (whole + padding) * units + fraction * units
                                : width * units * narrow_factor,
                     255 * units);
}

/// To the nearest quarter of a point.
int of_row_height_twips(double height) {
    // A height of 12.8 points is rounded to 12.75, which is 255 twips. The cap equals 409.5
    // points.
    return truncated(std::round(height * 4) / 4 * twips_per_point, max_row_twips);
}

} // namespace

// A null in `given` means no change, not a reset to the default.
void n_xls_worksheet::LineSettings::update(const LineSettings& given) {
    if (given.size.has_value())
        size = given.size;
    if (given.xf.has_value())
        xf = given.xf;
    if (given.hidden.has_value())
        hidden = given.hidden;
}

Nullable<int> n_xls_worksheet::xf_of(const n_xls_format* format) {
    if (format == nullptr)
        return null;
    // Registering fills in indexes, so it works on a copy and leaves the caller's format alone.
    auto copy = *format;
    return n_xls_formats::xf_offset + iuo_workbook.of_register_format(copy);
}

int n_xls_worksheet::of_set_column_range(int first, int last, Nullable<double> width,
                                         const n_xls_format* format, Nullable<bool> hidden) {
    if (!accept_columns(first, last))
        return -1;
    // The range is checked first, so a refused call registers no format.
    add_column_range({first, last}, {.size = width, .xf = xf_of(format), .hidden = hidden});
    return 1;
}

int n_xls_worksheet::of_set_column_width(int column, double width) {
    return change_column(column, {.size = width});
}

int n_xls_worksheet::of_set_column_format(int column, const n_xls_format& format) {
    return change_column(column, {.xf = xf_of(&format)});
}

int n_xls_worksheet::of_set_column_hidden(int column, bool hidden) {
    return change_column(column, {.hidden = hidden});
}

int n_xls_worksheet::change_column(int column, const LineSettings& given) {
    if (!accept_column(column))
        return -1;
    auto settings = columns_[column];
    // Only the remembered width loses its fraction, since the new settings come afterwards. A
    // column set to 12.7 and hidden later is written with 12.
    if (settings.size.has_value())
        settings.size = std::trunc(*settings.size);
    settings.update(given);
    add_column_range({column, column}, settings);
    return 1;
}

void n_xls_worksheet::add_column_range(Span columns, const LineSettings& settings) {
    iuo_colinfos.push_back({.columns = columns, .settings = settings});
    for (int column = columns.first; column <= columns.last; ++column) {
        auto& remembered = columns_[column];
        remembered.update(settings);
        // Unlike the format and the hidden state, the width is replaced even by null, so a range
        // given without a width makes its columns forget theirs.
        remembered.size = settings.size;
    }
}

/// The latest range comes first, and an earlier one keeps only the columns that are left: of two
/// records for a column, readers would believe the second.
void n_xls_worksheet::pack_columns() {
    if (iuo_colinfos.empty())
        return;
    of_pack_defcolwidth();
    std::bitset<max_columns> packed;
    for (auto range = iuo_colinfos.rbegin(); range != iuo_colinfos.rend(); ++range) {
        for (int column = range->columns.first; column <= range->columns.last; ++column) {
            const int first = column;
            // With columns 0 to 5 set first and 2 to 3 later, the later range is written whole and
            // the earlier one as 0 to 1 and 4 to 5. The outer loop's increment skips just the
            // column that ended this run, which is already packed or beyond the range.
            while (column <= range->columns.last && !packed[column])
                packed.set(column++);
            if (column > first)
                of_pack_colinfo({.columns = {first, column - 1}, .settings = range->settings});
        }
    }
}

void n_xls_worksheet::of_pack_defcolwidth() {
    of_append_head(Record(RecordId::DefColWidth).u16(default_column_characters));
}

void n_xls_worksheet::of_pack_colinfo(const n_xls_colinfo& range) {
    // Settings absent from this range get defaults here, not the values remembered for the column.
    const auto& [width, xf, hidden] = range.settings;
    of_append_head(Record(RecordId::ColInfo)
                       .u16(range.columns.first)
                       .u16(range.columns.last)
                       .u16(of_column_width_units(width.value_or(default_column_width)))
                       .u16(xf.value_or(default_xf))
                       .u16(hidden.value_or(false) ? 1 : 0)
                       .u8(0));
}

int n_xls_worksheet::of_pack_row(int row, Nullable<double> height, const n_xls_format* format,
                                 Nullable<bool> hidden) {
    constexpr int own_height = 0x0140;
    constexpr int is_hidden = 0x0020;
    constexpr int has_format = 0x0080;
    if (!accept_row(row))
        return -1;
    auto& settings = rows_[row];
    // Merged before writing, so a call that only hides the row still writes its earlier height and
    // format.
    settings.update({.size = height, .xf = xf_of(format), .hidden = hidden});

    int twips = default_row_twips;
    if (height.has_value())
        twips = of_row_height_twips(*height);
    else if (settings.size.has_value())
        twips = truncated(*settings.size * twips_per_point, max_row_twips);

    // The own-height flag is set even for the default height. A hidden row with a format gets
    // 0x0140 | 0x0020 | 0x0080, or 0x01E0.
    of_append_body(Record(RecordId::Row)
                       .u16(row)
                       .u32(0) // The first and last column, which readers find for themselves.
                       .u16(twips)
                       .u32(0)
                       .u16(own_height | (settings.hidden.value_or(false) ? is_hidden : 0) |
                            (settings.xf.has_value() ? has_format : 0))
                       .u16(settings.xf.value_or(default_xf)));
    return 1;
}

} // namespace velquist::xls
