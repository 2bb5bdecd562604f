/*
 * Makes database work fail at chosen steps through callbacks placed in the statement and
 * commit-answer seams. The sweep first copies the stored rows into side tables and counts the
 * steps and commits of an undisturbed run. It then repeats the action once for each step: it puts
 * the rows back, arranges, lets that step fail, and compares the stored rows with what the number
 * of commits passed allows. The copies are read in a transaction of their own, outside the counted
 * part of a run.
 */
#include "tests/support/database/faults.h"

#include "database/schema.h"
#include "tests/support/database/test_database.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velquist::test {

// The lambda is mutable because it counts its own copy of `k` down: from 3 the calls give 2, 1 and
// 0, and the third step fails. From 0 the first call already gives -1, so no step is chosen.
FailingStatement::FailingStatement(int k)
    : FailingStatement([k](std::string_view) mutable { return --k == 0; }) {}

FailingStatement::FailingStatement(std::string_view fragment)
    : FailingStatement([fragment = std::string(fragment)](std::string_view sql) {
          return sql.find(fragment) != std::string_view::npos;
      }) {}

FailingStatement::FailingStatement(std::function<bool(std::string_view)> is_chosen)
    : replacement_(
          statement_seam.replace([this, is_chosen = std::move(is_chosen)](std::string_view sql) {
              // After the one failure every step passes unasked, so a fragment found in several
              // statements fails only the first of them.
              if (has_failed_ || !is_chosen(sql))
                  return;
              has_failed_ = true;
              throw SqlError("injected fault in " + std::string(sql));
          })) {}

LostCommitAnswer::LostCommitAnswer(bool next_step_fails)
    : replacement_(commit_answer_seam.replace([this, next_step_fails] {
          // Disarmed before the throw, so that later commits, such as that of a retry, get their
          // answer.
          if (!std::exchange(armed_, false))
              return;
          // Put in place only now, so that its count of 1 falls on the step after the lost COMMIT.
          if (next_step_fails)
              next_step_.emplace(1);
          throw SqlError("server closed the connection", SqlFailure::ConnectionLost);
      })) {}

void inject_failure(std::string_view statement) {
    throw SqlError("injected fault in " + std::string(statement));
}

namespace {

/// Every stored row, kept in tables of their own so that any can be put back, also after the
/// connection has been lost.
class StoredRows {
public:
    explicit StoredRows(std::string prefix) : prefix_(std::move(prefix)) {
        Transaction transaction;
        for (const auto& table : stored_tables()) {
            // A table left by an earlier sweep with the same prefix would make the CREATE fail.
            sqlca.execute_statement("DROP TABLE IF EXISTS " + kept(table));
            sqlca.execute_statement("CREATE TABLE " + kept(table) + " AS SELECT * FROM " + table);
        }
        transaction.commit();
    }

    void put_back() const {
        Transaction transaction;
        const auto tables = stored_tables();
        // Emptied from the last table to the first and filled from the first to the last, so that
        // a table may refer to those listed before it.
        for (auto table = tables.rbegin(); table != tables.rend(); ++table)
            sqlca.execute_statement("DELETE FROM " + *table);
        for (const auto& table : tables)
            sqlca.execute_statement("INSERT INTO " + table + " SELECT * FROM " + kept(table));
        transaction.commit();
    }

private:
    std::string kept(const std::string& table) const { return prefix_ + table; }

    std::string prefix_;
};

/// Counts the steps of a run and makes the k-th fail, if there is one.
class StepCounter {
public:
    // `fail` is captured by reference, so one passed with a step to fail must outlive the counter.
    // Step 0 matches nothing, since the count is raised before it is compared.
    explicit StepCounter(int failing_step = 0, const StepFailure& fail = inject_failure)
        : replacement_(statement_seam.replace([this, failing_step, &fail](std::string_view sql) {
              ++steps_;
              if (steps_ == failing_step) {
                  // Recorded before `fail` runs, as that may throw. A failing COMMIT is not among
                  // the commits passed: when the second one fails, the count is 1.
                  fault_.step = steps_;
                  fault_.statement = sql;
                  fault_.commits_passed = commits_;
                  fail(sql);
              }
              commits_ += sql == "COMMIT" ? 1 : 0;
          })) {}

    int steps() const { return steps_; }
    int commits() const { return commits_; }
    const Fault& fault() const { return fault_; }

private:
    int steps_ = 0;
    int commits_ = 0;
    Fault fault_;
    Seam<void(std::string_view)>::Replacement replacement_;
};

} // namespace

int sweep_every_fault(const SweptAction& action, const StepFailure& fail) {
    const StoredRows kept("kept_before_");
    // Taken after `arrange`, which may store what comes before the action, such as a drawn
    // number, and does so alike on every run.
    action.arrange();
    const Rows before = stored_state();
    int steps = 0;
    int commits = 0;
    {
        const StepCounter counter;
        action.act();
        steps = counter.steps();
        commits = counter.commits();
    }
    const Rows undisturbed = stored_state();
    const StoredRows kept_undisturbed("kept_after_");
    const Rows shown_undisturbed = action.shown_later ? action.shown_later() : Rows{};
    action.tidy();

    // What the rows must be after a failure between two commits, by the commits passed.
    std::vector<std::optional<Rows>> expected(commits + 1);
    // With 2 commits there are three slots: 0 holds the rows before, 2 the undisturbed ones, and 1
    // stays empty until the first failure between the commits fills it.
    expected.front() = before;
    expected.back() = undisturbed;
    for (int k = 1; k <= steps; ++k) {
        kept.put_back();
        action.arrange();
        Fault fault;
        {
            const StepCounter counter(k, fail);
            action.act();
            // Copied out while the counter still lives. Its step is still 0 if the run ended
            // before step k.
            fault = counter.fault();
        }
        fault.commits_in_action = commits;
        SCOPED_TRACE("step " + std::to_string(k) + " of " + std::to_string(steps) +
                     " failed, after " + std::to_string(fault.commits_passed) + " of " +
                     std::to_string(commits) + " commits: " + fault.statement);
        EXPECT_EQ(fault.step, k) << "the failed step went unnoticed or was never reached";
        EXPECT_FALSE(sqlca.in_transaction());
        const Rows stored = stored_state();
        // The index is held to the last slot, should a run pass more commits than the undisturbed
        // one.
        auto& expected_here = expected.at(std::min(fault.commits_passed, commits));
        if (expected_here)
            EXPECT_EQ(stored, *expected_here);
        else
            expected_here = stored;
        action.after_failure(fault);
        // Once everything is stored, a retry could store the same work a second time.
        if (!fault.after_the_last_commit()) {
            (action.retry ? action.retry : action.act)();
            if (action.after_retry)
                action.after_retry(fault, undisturbed);
            else
                EXPECT_EQ(stored_state(), undisturbed) << "after the retry";
        }
        if (action.shown_later) {
            EXPECT_EQ(action.shown_later(), shown_undisturbed) << "when looked at later";
        }
        action.tidy();
        // Leaves the loop rather than the function, so that the undisturbed rows are still put
        // back.
        if (::testing::Test::HasFailure())
            break;
    }
    kept_undisturbed.put_back();
    return steps;
}

} // namespace velquist::test
