#pragma once

#include "runtime/core/error.h"

#include <string>

namespace velquist {

/// The causes of a failure that the operator can do something about.
enum class SqlFailure {
    Other,
    Locked,
    DiskFull,
    Damaged,
    Duplicate,
    /// No connection could be made, or the server refused the login.
    Disconnected,
    /// The driver manager knows no data source of that name.
    NoDataSource,
    /// The link to the server broke under a statement: whatever was open went with it.
    ConnectionLost,
    /// A lost connection could not be opened again, since the server did not answer.
    ServerUnreachable,
    /// No connection could be made, since the server is starting up or shutting down.
    ServerNotReady,
    /// The link broke during the COMMIT itself, so the change may or may not have been stored.
    CommitUnconfirmed,
};

/// What the connection was doing when it failed, which tells what the operator has lost by it.
enum class SqlStep {
    /// Opening the first link, which the operator asked for: nothing had begun, and nothing
    /// connects again by itself.
    Connecting,
    /// Reading outside a transaction, or in one that writes only scratch tables: there was
    /// nothing to store.
    Reading,
    /// In a transaction, or beginning one: what it was to store is not stored.
    Writing,
};

/// A connection, a statement or a commit has failed. `what` gives the explanation, followed by
/// the driver's text; a message shows the explanation as its text and the driver's as its detail.
class SqlError : public RuntimeError {
public:
    /// The step is one that writes until the connection, which knows better, says otherwise.
    explicit SqlError(std::string driver_text, SqlFailure failure = SqlFailure::Other,
                      SqlStep step = SqlStep::Writing);

    SqlFailure failure() const { return failure_; }
    SqlStep step() const { return step_; }
    /// The same failure, met by `step`.
    SqlError met_by(SqlStep step) const { return SqlError(driver_text_, failure_, step); }
    /// The cause in the operator's words, and what became of the step.
    std::string explanation() const;
    const std::string& driver_text() const { return driver_text_; }
    /// Whether the connection is gone, so that it has to be opened again before the next use.
    bool has_lost_connection() const {
        return failure_ == SqlFailure::ConnectionLost || failure_ == SqlFailure::CommitUnconfirmed;
    }

private:
    std::string driver_text_;
    SqlFailure failure_;
    SqlStep step_;
};

} // namespace velquist
