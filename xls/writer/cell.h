#pragma once

#include "xls/writer/format.h"

namespace velquist::xls {

class n_xls_workbook;

/// How a cell's text is read. Without a kind, a cell that has a text is written as the number 0.
enum class CellKind : std::uint8_t { None, Text, Number, Date, DateTime, Time };

/// The kind for the type code "S", "N", "D", "DT" or "T", in any letter case; otherwise none.
CellKind cell_kind(std::string_view code);

/// One position of a sheet. Set its fields at any time before the workbook is closed: only then
/// are its format and its text registered.
struct n_xls_cell {
    n_xls_format iuo_format;

    /// Empty gives a blank cell. A number is written as `Decimal` writes it, and dates and times
    /// as their `to_string` does. For those kinds blanks alone give a blank cell, and a text that
    /// the kind cannot read gives a text cell.
    std::string is_value;

    /// The cell's own position, from 1; not to be changed.
    int iui_row = 0;
    int iui_col = 0;
    /// The far corner of an area that starts here. The area takes this cell's format, with the
    /// right and bottom borders of the corner; the values of its other cells are not written. An
    /// area that would cut into a merged range or an earlier area is ignored.
    int iui_last_row = 0;
    int iui_last_col = 0;

    std::uint16_t iui_xf = 0;
    CellKind is_kind = CellKind::None;
    /// True for a cell that was never handed out, or is covered; it is not written.
    bool ib_untouched = true;

    bool is_anchor() const { return iui_last_row > iui_row || iui_last_col > iui_col; }

    /// The cell's LABELSST, NUMBER or BLANK record. Sets `iui_xf`.
    Blob of_build(n_xls_workbook& workbook);
    /// A BLANK record for another position, in the format of the latest `of_build`.
    Blob of_build_blank(int row, int column) const;
};

} // namespace velquist::xls
