/*
 * Turns a cell's text and kind into one BIFF record. of_build registers the format with the
 * workbook, then picks BLANK, NUMBER or LABELSST by whether the text is empty and can be read as
 * its kind. The readers give null for what they cannot read, and such a text falls through to the
 * shared strings instead of being lost.
 */
#include "xls/writer/cell.h"

#include "runtime/core/date_time.h"
#include "runtime/core/text.h"
#include "xls/writer/biff/subroutines.h"
#include "xls/writer/workbook.h"

#include <charconv>
#include <cmath>

namespace velquist::xls {
namespace {

Nullable<double> read_number(std::string_view text) {
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is therefore
    // not read as a number.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double number = 0;
    const auto* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // A rest such as the "kg" of "12kg" makes the whole text unreadable, and so do "inf" and
    // "nan", which from_chars itself accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return null;
    return number;
}

// Whole days since 30 December 1899; 1 March 1900 is 61.
double serial(Date date) {
    static const Date day_zero(1899, 12, 30);
    return days_after(day_zero, date);
}

// The share of the day that has passed: noon is 0.5.
double serial(Time time) {
    return static_cast<double>(time.seconds_since_midnight()) / Time::seconds_per_day;
}

Nullable<double> read_moment(std::string_view text, CellKind kind) {
    // A time may stand alone or within a full date and time, of which the sum below then takes
    // only the time. A date likewise drops its time, and DateTime adds both.
    if (kind == CellKind::Time) {
        if (const auto time = Time::parse(text); time.has_value())
            return serial(*time);
    }
    const auto moment = DateTime::parse(text);
    if (moment.is_null())
        return null;
    return (kind != CellKind::Time ? serial(moment->date) : 0) +
           (kind != CellKind::Date ? serial(moment->time) : 0);
}

Record cell_record(RecordId id, int row, int column, int xf) {
    Record record(id);
    // Cells count their rows and columns from 1, the record from 0.
    record.u16(row - 1).u16(column - 1).u16(xf);
    return record;
}

} // namespace

CellKind cell_kind(std::string_view code) {
    constexpr std::pair<std::string_view, CellKind> kinds[] = {{"S", CellKind::Text},
                                                               {"N", CellKind::Number},
                                                               {"D", CellKind::Date},
                                                               {"DT", CellKind::DateTime},
                                                               {"T", CellKind::Time}};
    const auto wanted = upper(trim(code));
    for (const auto& [known, kind] : kinds)
        if (known == wanted)
            return kind;
    return CellKind::None;
}

Blob n_xls_cell::of_build(n_xls_workbook& workbook) {
    // This comes before every return, since a blank cell needs its format too and of_build_blank
    // reuses the index for other positions.
    iui_xf = n_xls_formats::xf_offset + workbook.of_register_format(iuo_format);
    const auto record = [this](RecordId id) { return cell_record(id, iui_row, iui_col, iui_xf); };

    // Not trimmed here, so a text cell of spaces alone keeps them; the other kinds are trimmed
    // below.
    if (is_value.empty())
        return record(RecordId::Blank);
    if (is_kind == CellKind::None)
        return record(RecordId::Number).f64(0);
    if (is_kind != CellKind::Text) {
        const auto text = trim(is_value);
        if (text.empty())
            return record(RecordId::Blank);
        const auto number =
            is_kind == CellKind::Number ? read_number(text) : read_moment(text, is_kind);
        if (number.has_value())
            return record(RecordId::Number).f64(*number);
    }
    return record(RecordId::LabelSst)
        .u32(workbook.of_add_sst_text(n_xls_subroutines::of_fix_newlines(is_value)));
}

Blob n_xls_cell::of_build_blank(int row, int column) const {
    return cell_record(RecordId::Blank, row, column, iui_xf);
}

} // namespace velquist::xls
