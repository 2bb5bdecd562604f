#include "tests/support/database/server.h"

#include "database/installation.h"
#include "runtime/sql/odbc.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velquist::test::server {
namespace {

void control(const std::string& command) {
    const char* const script = std::getenv("VELQUIST_TEST_POSTGRES_SERVER");
    if (script == nullptr)
        throw std::logic_error("not under scripts/with-postgres");
    if (std::system(("'" + std::string(script) + "' " + command).c_str()) != 0)
        throw std::runtime_error("the server did not " + command);
}

} // namespace

int end_sessions() {
    const DataSource source = current_installation().data_source;
    odbc::Link administrator(source.name, source.user, source.password);
    int ended = 0;
    // Only CASE settles the order in which the conditions are tried, and it must not end its own.
    auto sessions = administrator.query(
        "SELECT COUNT(*) FROM pg_stat_activity WHERE CASE WHEN datname = current_database()"
        " AND pid <> pg_backend_pid() THEN pg_terminate_backend(pid, 5000) ELSE FALSE END");
    sessions.fetch(ended);
    return ended;
}

void stop() {
    control("stop");
}

void start() {
    control("start");
}

} // namespace velquist::test::server
