#pragma once

#include "xls/convert/units.h"

#include <optional>
#include <string>

namespace velquist::xls {

/// Values of `ii_freeze_header`; any other freezes the header band alone.
inline constexpr int freeze_nothing = 0;
inline constexpr int freeze_with_group_headers = 1; ///< These are then written only once.

/// What a caller may choose before an export. Nothing changes these while it runs.
struct ExportOptions {
    /// Stretch the headings to fill the header's rows, from the row of the named object down.
    bool ib_title_row = false;
    std::string is_title_object;
    /// Draw thin borders around every cell from the row of the first object to that of the last.
    bool ib_frame = false;
    std::string is_frame_first_object;
    std::string is_frame_last_object;

    bool ib_lines = true;         ///< Let vertical lines bound the columns.
    bool ib_group_headers = true; ///< Write headers and trailers at every change of group.
    int ii_freeze_header = freeze_nothing;
    int ii_first_column = 1;    ///< Above 1, a margin column stands before the table.
    Length ii_x_tolerance = -1; ///< In layout units; below 0, the default.
    Length ii_y_tolerance = -1;
    std::optional<std::string> is_skip_tag; ///< Lines with this tag are left out.

    bool ib_open_prompt = true; ///< Offer to open the finished file.
    std::string is_progress_window;
    std::string is_progress_text;
};

} // namespace velquist::xls
