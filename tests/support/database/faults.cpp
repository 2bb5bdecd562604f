#include "tests/support/database/faults.h"

#include "tests/support/database/test_database.h"

namespace velquist::test {

FailingStatement::FailingStatement(int k)
    : FailingStatement([k](std::string_view) mutable { return --k == 0; }) {}

FailingStatement::FailingStatement(std::string_view fragment)
    : FailingStatement([fragment = std::string(fragment)](std::string_view sql) {
          return sql.find(fragment) != std::string_view::npos;
      }) {}

FailingStatement::FailingStatement(std::function<bool(std::string_view)> is_chosen)
    : replacement_(
          statement_seam.replace([this, is_chosen = std::move(is_chosen)](std::string_view sql) {
              if (has_failed_ || !is_chosen(sql))
                  return;
              has_failed_ = true;
              throw SqlError("injected fault in " + std::string(sql));
          })) {}

namespace {

/// The text of the step that was made to fail; empty if the attempt committed or ended before it.
std::string attempt_with_fault(int k, const std::function<void()>& attempt) {
    std::string failed_step;
    bool committed = false;
    const auto fault = statement_seam.replace([&](std::string_view sql) {
        if (!committed && --k == 0) {
            failed_step = sql;
            throw SqlError("injected fault in " + failed_step);
        }
        committed = committed || sql == "COMMIT";
    });
    attempt();
    return failed_step;
}

} // namespace

int sweep_faults(const std::function<void()>& attempt, const std::function<void()>& after_failure) {
    const auto before = stored_state();
    for (int k = 1;; ++k) {
        const auto failed_step = attempt_with_fault(k, attempt);
        if (failed_step.empty())
            return k - 1;
        SCOPED_TRACE("step " + std::to_string(k) + " failed: " + failed_step);
        EXPECT_FALSE(sqlca.in_transaction());
        EXPECT_EQ(stored_state(), before);
        after_failure();
        if (::testing::Test::HasFailure())
            return k;
    }
}

} // namespace velquist::test
