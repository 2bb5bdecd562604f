#pragma once

#include "runtime/data/data_store.h"
#include "runtime/sql/transaction.h"

#include <functional>
#include <string>

namespace velquist::report {

/// Shows a list after the delete of one of its documents has committed. The document's rows leave
/// the list at once, which is left unfiltered as a query leaves it; then `query` reads the list
/// afresh. If that fails, the operator is told in `words` that the document is deleted but the
/// list could not be read again, and the list keeps its other rows.
void show_deletion(DataStore& list, const std::string& number, const std::function<void()>& query,
                   const std::string& words);

/// How a list says that the delete of a document has failed, or that its answer was lost.
inline const FailureNotice deletion_failure{
    .text = "删除失败!",
    .unconfirmed = "不能确定单据是否已经删除!\n请重新查询，即可看到这张单据是否还在。"};

} // namespace velquist::report
