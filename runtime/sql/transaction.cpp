#include "runtime/sql/transaction.h"

namespace velquist {

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.open_scope();
}

Transaction::~Transaction() {
    if (!committed_)
        connection_.rollback();
}

void Transaction::commit() {
    if (committed_)
        return;
    connection_.commit();
    committed_ = true;
}

bool try_save(const std::function<void()>& work, const FailureNotice& notice) {
    try {
        Transaction transaction;
        work();
        transaction.commit();
        return true;
    } catch (const RuntimeError& error) {
        // An enclosing transaction still holds the lock: its owner reports, after the rollback.
        if (sqlca.in_transaction())
            throw;
        const auto* const failure = dynamic_cast<const SqlError*>(&error);
        const bool unconfirmed =
            failure != nullptr && failure->failure() == SqlFailure::CommitUnconfirmed;
        message_box({.title = notice.title,
                     .text = unconfirmed ? notice.unconfirmed : notice.text,
                     .icon = notice.icon,
                     .detail = error.what()});
        return false;
    }
}

bool try_after_commit(const std::function<void()>& follow_up, const std::string& words) {
    try {
        follow_up();
        return true;
    } catch (const RuntimeError& error) {
        message_box(
            {.title = "提示", .text = words, .icon = Icon::Exclamation, .detail = error.what()});
        return false;
    }
}

} // namespace velquist
