#pragma once

#include "xls/convert/bands/per_row.h"
#include "xls/writer/cell.h"

namespace velquist::xls {

class n_dwr_colors;

/// What one object puts into its cell for a row of the store, which must outlive it. `row` is
/// always the band's data row: in an n-up band only the value comes from the object's own.
class CellContent {
public:
    CellContent(const ObjectRow& object, const DataStore& rows);

    bool is_visible(int row) const;
    SharedText number_format(int row) const { return format_.at(row); }
    /// A `shared` cell holds text, so a date is written out in the cell's number format.
    std::string value(int row, const n_xls_cell& cell, bool shared) const;

    /// Appends `value`, with the blanks that keep it in its place. The first object that has
    /// something to say gives the cell its font, alignment and colours.
    void store(std::string value, int row, bool shared, n_dwr_colors& colors,
               n_xls_cell& cell) const;

private:
    void apply_style(int row, n_dwr_colors& colors, n_xls_format& format) const;
    void pad(std::string& text, int font_size) const;

    const ObjectRow* object_;
    std::optional<DisplayText> field_;
    PerRow<std::string> text_;
    PerRow<bool> visible_;
    PerRow<SharedText> format_;
    PerRow<SharedText> font_name_;
    PerRow<int> font_size_;
    PerRow<int> font_weight_;
    PerRow<bool> italic_;
    PerRow<CellAlignment> alignment_;
    PerRow<int> font_colour_;
    PerRow<int> background_;
};

/// The palette index of a background in `row`; unset where the cell keeps the one it has.
std::optional<int> background_at(const PerRow<int>& background, int row, n_dwr_colors& colors);

} // namespace velquist::xls
