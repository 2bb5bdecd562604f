#pragma once

#include "runtime/data/data_store.h"

#include <functional>
#include <string>

namespace velquist::report {

/// Shows a list after the delete of one of its documents has committed. The document's rows leave
/// the list at once, which is left unfiltered as a query leaves it; then `query` reads the list
/// afresh. If that fails, the operator is told in `words` that the document is deleted but the
/// list could not be read again, and the list keeps its other rows.
void show_deletion(DataStore& list, const std::string& number, const std::function<void()>& query,
                   const std::string& words);

} // namespace velquist::report
