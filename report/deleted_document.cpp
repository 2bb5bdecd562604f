#include "report/deleted_document.h"

#include "runtime/sql/transaction.h"

namespace velquist::report {

void show_deletion(DataStore& list, const std::string& number, const std::function<void()>& query,
                   const std::string& words) {
    list.filter("");
    for (int row = list.row_count(); row >= 1; --row) {
        if (list.get_item_string(row, "bh") == number)
            list.delete_row(row);
    }
    // The rows are gone from the database already; the list has nothing to write.
    list.reset_update();
    // Told as a plain failure, a committed delete would pass for one that did not happen.
    try_after_commit(query, words);
}

} // namespace velquist::report
