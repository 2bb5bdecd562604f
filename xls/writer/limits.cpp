/*
 * Bounds the writer's measures and positions; a position off the sheet is reported through
 * `refuse`, and the caller gets false.
 */
#include "xls/writer/limits.h"

#include "runtime/core/message_box.h"

#include <algorithm>

namespace velquist::xls {
namespace {

bool accept_index(const std::string& what, int index, int count) {
    if (index >= 0 && index < count)
        return true;
    refuse(what + " outside range: 0-" + std::to_string(count - 1));
    return false;
}

} // namespace

// The limit is applied before the cast, so a huge measure cannot overflow the int. Negative
// measures and NaN give 0.
int truncated(double measure, int most) {
    return measure > 0 ? static_cast<int>(std::min<double>(measure, most)) : 0;
}

int refuse(std::string text) {
    message_box("Error", std::move(text), Icon::StopSign);
    return -1;
}

bool accept_row(int row) {
    return accept_index("Row", row, max_rows);
}

bool accept_column(int column) {
    return accept_index("Column", column, max_columns);
}

} // namespace velquist::xls
