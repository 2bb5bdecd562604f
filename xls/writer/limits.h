#pragma once

#include <string>

namespace velquist::xls {

/// The size of a BIFF8 sheet.
inline constexpr int max_rows = 65536;
inline constexpr int max_columns = 256;

inline constexpr int twips_per_point = 20;

/// The whole part of a measure, kept within 0 and `most`.
int truncated(double measure, int most);

/// Shows an argument error of the writer and gives -1, the result of a refused call.
int refuse(std::string text);

/// Whether a sheet has this row or column, counted from 0; one that it lacks is shown as an error.
bool accept_row(int row);
bool accept_column(int column);

inline bool accept_rows(int first, int last) {
    return accept_row(first) && accept_row(last);
}

inline bool accept_columns(int first, int last) {
    return accept_column(first) && accept_column(last);
}

} // namespace velquist::xls
