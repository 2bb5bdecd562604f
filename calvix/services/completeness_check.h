#pragma once

#include <string>

namespace velquist {
class DataStore;
class Window;
} // namespace velquist

namespace velquist::calvix {

/// `f_save_text`: "yes" if the shown rows have all that `window` requires before it saves them;
/// otherwise it tells the operator the first thing that is missing and answers "no". A window that
/// has no requirements gets "yes".
std::string check_completeness(const Window& window, const DataStore& rows);

} // namespace velquist::calvix
