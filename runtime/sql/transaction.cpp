/*
 * Ties a database transaction to a C++ scope and turns the way it ends into an outcome and a
 * notice. `try_save` runs `attempt_save` and then, if nothing was confirmed as stored,
 * `tell_not_stored`, so the message box waits until the rollback is over. `try_after_commit`
 * guards what follows a stored change.
 */
#include "runtime/sql/transaction.h"

namespace velquist {

Transaction::Transaction(Connection& connection, Writes writes) : connection_(connection) {
    // If this throws, the destructor does not run, since the object was never completed.
    connection_.open_scope(writes);
}

Transaction::~Transaction() {
    if (!committed_)
        connection_.rollback();
}

void Transaction::commit() {
    if (committed_)
        return;
    // A commit that throws leaves `committed_` false, so the destructor still rolls back.
    connection_.commit();
    committed_ = true;
}

SaveAttempt attempt_save(const std::function<void()>& work) {
    try {
        // Unwinding destroys this before the handler runs, so `in_transaction` there can only mean
        // an enclosing scope.
        Transaction transaction;
        work();
        transaction.commit();
        return {};
    } catch (const RuntimeError& error) {
        // An enclosing transaction still holds the lock: its owner reports, after the rollback.
        if (sqlca.in_transaction())
            throw;
        const auto* const failure = dynamic_cast<const SqlError*>(&error);
        if (failure != nullptr && failure->failure() == SqlFailure::CommitUnconfirmed)
            return {SaveOutcome::Unconfirmed, error.what()};
        if (dynamic_cast<const ChangedSinceRead*>(&error) != nullptr)
            return {SaveOutcome::Refused, error.what()};
        return {SaveOutcome::Failed, error.what()};
    }
}

void tell_not_stored(const SaveAttempt& attempt, const FailureNotice& notice) {
    const bool unconfirmed = attempt.outcome == SaveOutcome::Unconfirmed;
    message_box({.title = notice.title,
                 .text = unconfirmed ? notice.unconfirmed : notice.text,
                 .icon = notice.icon,
                 .detail = attempt.detail});
}

bool try_save(const std::function<void()>& work, const FailureNotice& notice) {
    const SaveAttempt attempt = attempt_save(work);
    if (attempt.outcome == SaveOutcome::Stored)
        return true;
    tell_not_stored(attempt, notice);
    return false;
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
