#pragma once

#include "runtime/sql/connection.h"
#include "tests/support/database/test_database.h"

#include <functional>
#include <optional>
#include <string>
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

/// Loses the answer to the next COMMIT on its way back, after the database has committed, as a
/// link that breaks at that moment would; the step after it then connects again. With
/// `next_step_fails`, that step fails too, as if the server were still away.
class LostCommitAnswer {
public:
    explicit LostCommitAnswer(bool next_step_fails = false);

private:
    bool armed_ = true;
    std::optional<FailingStatement> next_step_;
    Seam<void()>::Replacement replacement_;
};

/// The step that a run of a swept action had fail.
struct Fault {
    /// From 1.
    int step = 0;
    std::string statement;
    /// The "COMMIT"s that had passed before it, and those of an undisturbed run.
    int commits_passed = 0;
    int commits_in_action = 0;

    /// Whether the stored rows have changed before the step.
    bool after_a_commit() const { return commits_passed > 0; }
    /// Whether all that the action stores had been stored before the step.
    bool after_the_last_commit() const { return commits_passed == commits_in_action; }
};

/// An action of the operator's, with what the sweep needs to run it again and again.
struct SweptAction {
    /// Brings the windows to the moment before the action, from the stored rows before it. What it
    /// stores itself, the same on every run, counts as stored before the action.
    std::function<void()> arrange = [] {};
    std::function<void()> act;
    /// Checks what the operator was told and what the screen shows after `fault`.
    std::function<void(const Fault&)> after_failure;
    /// Tries again after a failure that left something to store: `act` unless set.
    std::function<void()> retry;
    /// Checks the stored rows after the retry; unless set, they must be those of an undisturbed
    /// run.
    std::function<void(const Fault&, const Rows& undisturbed)> after_retry;
    /// What a later look shows: the window opened afresh, or its list queried again. If set, it is
    /// called at the end of every run, and must show after each what it shows after the
    /// undisturbed run.
    std::function<Rows()> shown_later;
    /// Closes whatever the action and its retry left open.
    std::function<void()> tidy = [] {};
};

/// Makes a step fail as it is about to be sent.
using StepFailure = std::function<void(std::string_view statement)>;

/// Throws an `SqlError` in place of the step.
void inject_failure(std::string_view statement);

/// Runs `action` undisturbed, then once with each of its steps failing by `fail`, its commits and
/// the steps after them included, putting every stored row back as it was before each run. After a
/// failure it expects that no transaction is open, and that the stored rows are those before the
/// action when no commit had passed, those of the undisturbed run when every commit had, and in
/// between the same for every step between the same two commits. It calls `after_failure`, unless
/// everything had been stored retries, and compares what is `shown_later`. It leaves the stored
/// rows of the undisturbed run, and gives the number of steps swept.
int sweep_every_fault(const SweptAction& action, const StepFailure& fail = inject_failure);

} // namespace velquist::test
