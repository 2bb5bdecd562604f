#pragma once

#include "xls/writer/containers/key_list.h"

namespace velquist::xls {

class n_xls_workbook;

/// Maps the colours of a DataWindow onto a workbook's palette, first come first served.
/// An RGB value is 0x00BBGGRR.
class n_dwr_colors {
public:
    static constexpr int transparent = 0x20000000;

    /// The workbook's file must be open already, since opening it resets the palette.
    explicit n_dwr_colors(n_xls_workbook& workbook) : iuo_workbook(workbook) {}

    /// Resolves a system colour; RGB values and `transparent` stay as they are.
    static int of_to_rgb(int value);

    /// 65 for `transparent`, and 8 to 12 for black, white, red, green and blue. Other colours take
    /// over the entries from 63 down to 13; when those are gone they get the nearest one.
    int of_to_palette_index(int rgb);

private:
    n_xls_workbook& iuo_workbook;
    n_associated_ulong_srv custom_colors_;
};

} // namespace velquist::xls
