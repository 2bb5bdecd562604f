#pragma once

#include "database/installation.h"
#include "database/stored_texts.h"
#include "runtime/sql/transaction.h"
#include "tests/support/folders.h"
#include "tests/support/testing.h"

#include <optional>
#include <string>
#include <vector>

namespace velquist::test {

/// Whether the tests run under scripts/with-postgres.
bool on_postgresql();

/// Ends a test that is about the database file, when there is none.
#define SKIP_ON_POSTGRESQL()                                                                       \
    if (::velquist::test::on_postgresql())                                                         \
    GTEST_SKIP() << "needs a database file"

/// Ends a test that is about a server going away, when there is none.
#define SKIP_UNLESS_ON_POSTGRESQL()                                                                \
    if (!::velquist::test::on_postgresql())                                                        \
    GTEST_SKIP() << "needs a server"

/// Sets an environment variable, also for child processes, until it goes out of scope.
class ScopedSetting {
public:
    ScopedSetting(std::string name, const std::string& value);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> earlier_;
};

/// A fresh installation in a temporary folder, which is the current one while it lives. It holds
/// the seed, in a file or in a PostgreSQL database of its own. Only one may live at a time.
class TestInstallation {
public:
    TestInstallation();
    /// Disconnects `sqlca` first.
    ~TestInstallation();

private:
    TemporaryFolder folder_;
    ScopedSetting home_;
    ScopedSetting user_;
    ScopedSetting password_;
    ScopedSetting web_page_;
};

/// The same, with `sqlca` connected. A second running copy is a `Connection` of the test's own,
/// passed to `connect_database`.
class TestDatabase : public TestInstallation {
public:
    TestDatabase() { connect_database(); }
};

class DatabaseTest : public ::testing::Test {
private:
    TestDatabase database_;
};

/// Runs one write on `sqlca` and commits it.
void run_sql(std::string_view sql, const Parameters& parameters = {});

/// Adds an active employee, and his department if it is new.
void hire(const std::string& number, const std::string& name, const std::string& department,
          const std::string& category = ordinary_category);

using Rows = std::vector<std::string>;

/// Each row as the database prints it: "张三|1250|null" (decimals are scaled).
Rows rows_of(std::string_view sql, const Parameters& parameters = {});

/// Every stored row without its surrogate key, in a fixed order: equal for equal contents.
Rows stored_state();

/// The names of the tables that have gained or lost a row since `before`, a `stored_state()`, in
/// alphabetical order.
std::vector<std::string> tables_changed_since(const Rows& before);

} // namespace velquist::test
