#pragma once

#include "runtime/sql/connection.h"

#include <functional>
#include <string_view>

namespace velquist::test {

/// Makes one step on the database fail while it lives. The steps are the statements, and the
/// "BEGIN" and "COMMIT" of each transaction.
class FailingStatement {
public:
    /// The k-th step from now, counted from 1.
    explicit FailingStatement(int k);
    /// The first step whose text holds `fragment`.
    explicit FailingStatement(std::string_view fragment);

    bool has_failed() const { return has_failed_; }

private:
    explicit FailingStatement(std::function<bool(std::string_view)> is_chosen);

    bool has_failed_ = false;
    Seam<void(std::string_view)>::Replacement replacement_;
};

/// Runs `attempt` with its first step failing, then with its second, and so on up to its first
/// "COMMIT"; a last run goes undisturbed. After each failure it expects that the stored
/// rows are as they were and that no transaction is open, and calls `after_failure`.
/// Gives the number of faults swept.
int sweep_faults(const std::function<void()>& attempt, const std::function<void()>& after_failure);

} // namespace velquist::test
