/*
 * Gives tests a database of their own and the helpers to fill and inspect it. An installation
 * lives in environment variables set for its lifetime; if a PostgreSQL port is given, a server
 * database is created before the set-up. The helpers then work through the shared `sqlca`
 * connection, and read rows as text joined with bars, so that whole database states can be
 * compared as sorted lists.
 */
#include "tests/support/database/test_database.h"

#include "database/schema.h"
#include "database/setup.h"
#include "runtime/core/text.h"
#include "runtime/platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace velquist::test {

namespace {

// A variable that is not set reads the same as an empty one.
std::string cluster_setting(const std::string& name) {
    const char* const value = std::getenv(("VELQUIST_TEST_POSTGRES_" + name).c_str());
    return value != nullptr ? value : "";
}

/// One name for the whole process, since ODBC remembers what it has read of a data source.
std::string own_database() {
    return "velquist_" + std::to_string(getpid());
}

// One section of the ini file. A silent link is given up after about 25 seconds: 10 idle, then 3
// probes 5 apart, in line with the 25000 milliseconds of the user timeout.
std::string server_data_source(const std::string& name, const std::string& database) {
    return "[" + name + "]\nDriver = PostgreSQL ANSI\nServername = 127.0.0.1\nPort = " +
           cluster_setting("PORT") + "\nDatabase = " + database +
           "\nProtocol = 7.4-1\nCommLog = 0\nKeepaliveTime = 10\nKeepaliveInterval = 5\n"
           "pqopt = keepalives_count=3 tcp_user_timeout=25000\n\n";
}

void create_server_database() {
    const auto installation = current_installation();
    std::filesystem::create_directory(installation.folder);
    write_file(installation.odbc_ini(), server_data_source("velquist", own_database()) +
                                            server_data_source("cluster", "postgres"));
    // Needed only while this function connects; the earlier value comes back at its end, after
    // `cluster` is destroyed.
    const ScopedSetting odbc_ini("ODBCINI", installation.odbc_ini());
    auto source = installation.data_source;
    source.name = "cluster";
    Connection cluster;
    cluster.connect(source);
    // These two cannot run in a transaction, and so go the way of a query.
    cluster.open_cursor("DROP DATABASE IF EXISTS " + own_database() + " WITH (FORCE)");
    cluster.open_cursor("CREATE DATABASE " + own_database());
}

// Without the id, rows stored again under other ids still compare equal.
std::string columns_but_key(const std::string& table) {
    const auto* const names = on_postgresql() ? "SELECT column_name FROM information_schema.columns"
                                                " WHERE table_name = ? ORDER BY ordinal_position"
                                              : "SELECT name FROM pragma_table_info(?)";
    auto columns = rows_of(names, {table});
    std::erase(columns, "id");
    return join(columns, ", ");
}

} // namespace

bool on_postgresql() {
    return !cluster_setting("PORT").empty();
}

// `earlier_` stays unset if the variable did not exist, which the destructor tells apart from an
// empty value.
ScopedSetting::ScopedSetting(std::string name, const std::string& value) : name_(std::move(name)) {
    if (const char* const earlier = std::getenv(name_.c_str()))
        earlier_ = earlier;
    setenv(name_.c_str(), value.c_str(), 1);
}

// Two settings of one variable must end in the reverse order of their making, or the wrong value
// is left behind.
ScopedSetting::~ScopedSetting() {
    if (earlier_)
        setenv(name_.c_str(), earlier_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

TestInstallation::TestInstallation()
    : home_("VELQUIST_HOME", folder_.path() / "工资管理"),
      user_("VELQUIST_DB_USER", ""),
      password_("VELQUIST_DB_PASSWORD", cluster_setting("PASSWORD")),
      web_page_("VELQUIST_WEB_PAGE", "") {
    if (on_postgresql())
        create_server_database();
    set_up_installation();
}

TestInstallation::~TestInstallation() {
    // Runs before the members are destroyed, so the connection closes while their settings still
    // hold.
    sqlca.disconnect();
}

void run_sql(std::string_view sql, const Parameters& parameters) {
    Transaction transaction;
    sqlca.execute_statement(sql, parameters);
    transaction.commit();
}

void hire(const std::string& number, const std::string& name, const std::string& department,
          const std::string& category) {
    // Several employees may share a department, so one that exists already is left as it is.
    run_sql("INSERT INTO department (bmmc) VALUES (?) ON CONFLICT DO NOTHING", {department});
    run_sql("INSERT INTO employee (empbh, empname, bmmc, gzbh) VALUES (?, ?, ?, ?)",
            {number, name, department, category});
}

// A row of 7 and a null reads "7|null", the same as one holding the text "null". No rows give an
// empty list.
Rows rows_of(std::string_view sql, const Parameters& parameters) {
    Rows rows;
    for (auto cursor = sqlca.open_cursor(sql, parameters); cursor.fetch();) {
        std::vector<std::string> cells;
        for (int column = 1; column <= cursor.column_count(); ++column) {
            Nullable<std::string> cell;
            cursor.read(column, cell);
            cells.push_back(cell.value_or("null"));
        }
        rows.push_back(join(cells, "|"));
    }
    return rows;
}

Rows stored_state() {
    Rows state;
    for (const auto& table : stored_tables()) {
        const auto rows =
            rows_of("SELECT '" + table + "', " + columns_but_key(table) + " FROM " + table);
        state.insert(state.end(), rows.begin(), rows.end());
    }
    // Makes the result independent of the order in which rows are stored. Duplicates stay, so a
    // row stored twice is noticed.
    std::ranges::sort(state);
    return state;
}

std::vector<std::string> tables_changed_since(const Rows& before) {
    Rows changed;
    // Both lists must be sorted, so `before` has to come from `stored_state`. An updated row
    // differs twice, as its old and its new text, and a row changed back does not appear.
    std::ranges::set_symmetric_difference(before, stored_state(), std::back_inserter(changed));
    std::vector<std::string> tables;
    for (const auto& row : changed)
        tables.push_back(row.substr(0, row.find('|')));
    std::ranges::sort(tables);
    // Drops only neighbours that are equal, hence the sort before it.
    const auto repeated = std::ranges::unique(tables);
    tables.erase(repeated.begin(), repeated.end());
    return tables;
}

} // namespace velquist::test
