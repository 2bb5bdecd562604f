#pragma once

#include "runtime/core/error.h"

#include <string>

namespace velquist {

/// The causes of a failure that the operator can do something about.
enum class SqlFailure { Other, Locked, DiskFull, Damaged, Duplicate, Disconnected };

/// A connection, a statement or a commit has failed. `what` gives the explanation, followed by
/// the driver's text.
class SqlError : public RuntimeError {
public:
    explicit SqlError(std::string driver_text, SqlFailure failure = SqlFailure::Other);

    SqlFailure failure() const { return failure_; }
    /// The cause in the operator's words.
    std::string explanation() const;
    const std::string& driver_text() const { return driver_text_; }

private:
    std::string driver_text_;
    SqlFailure failure_;
};

} // namespace velquist
