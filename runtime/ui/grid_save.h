#pragma once

#include "runtime/sql/transaction.h"

#include <functional>

namespace velquist {

class DataStore;

/// Saves a grid whose rows nothing but their keys tells apart, as in a list where the same name
/// may stand twice: `attempt_save(work)`.
///
/// After a COMMIT whose answer was lost, nothing can show which of its new rows were stored, and
/// they still count as new, so that saving them again could store them twice. It then calls
/// `read_back` at once, which retrieves the grid (and whatever else shows what is stored), and
/// tells the operator to check the list; if that fails too, it empties the grid and says that the
/// window must be opened again. Either way nothing is left to save, and the message bears
/// `notice`'s title and icon. After any other failure it tells `notice`, and the rows stay as
/// typed, ready for another try. Answers whether the save was stored.
[[nodiscard]] bool save_or_read_back(DataStore& grid, const std::function<void()>& work,
                                     const FailureNotice& notice,
                                     const std::function<void()>& read_back);

} // namespace velquist
