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
    /// The link to the server broke under a statement: whatever was open went with it.
    ConnectionLost,
    /// A lost connection could not be opened again, since the server did not answer.
    ServerUnreachable,
    /// The link broke during the COMMIT itself, so the change may or may not have been stored.
    CommitUnconfirmed,
};

/// A connection, a statement or a commit has failed. `what` gives the explanation, followed by
/// the driver's text.
class SqlError : public RuntimeError {
public:
    explicit SqlError(std::string driver_text, SqlFailure failure = SqlFailure::Other);

    SqlFailure failure() const { return failure_; }
    /// The cause in the operator's words.
    std::string explanation() const;
    const std::string& driver_text() const { return driver_text_; }
    /// Whether the connection is gone, so that it has to be opened again before the next use.
    bool has_lost_connection() const {
        return failure_ == SqlFailure::ConnectionLost || failure_ == SqlFailure::CommitUnconfirmed;
    }

private:
    std::string driver_text_;
    SqlFailure failure_;
};

} // namespace velquist
