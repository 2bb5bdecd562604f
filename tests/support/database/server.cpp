#include "tests/support/database/server.h"

#include "database/installation.h"
#include "runtime/sql/odbc.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace velquist::test::server {
namespace {

/// What keeps a server that is shutting down from stopping.
std::unique_ptr<odbc::Link> last_session;

void control(const std::string& command) {
    const char* const script = std::getenv("VELQUIST_TEST_POSTGRES_SERVER");
    if (script == nullptr)
        throw std::logic_error("not under scripts/with-postgres");
    if (std::system(("'" + std::string(script) + "' " + command).c_str()) != 0)
        throw std::runtime_error("the server did not " + command);
}

std::unique_ptr<odbc::Link> administrator() {
    const DataSource source = current_installation().data_source;
    return std::make_unique<odbc::Link>(source.name, source.user, source.password);
}

int end_sessions_but(odbc::Link& own) {
    int ended = 0;
    // Only CASE settles the order in which the conditions are tried, and it must not end its own.
    auto sessions = own.query(
        "SELECT COUNT(*) FROM pg_stat_activity WHERE CASE WHEN datname = current_database()"
        " AND pid <> pg_backend_pid() THEN pg_terminate_backend(pid, 5000) ELSE FALSE END");
    sessions.fetch(ended);
    return ended;
}

} // namespace

int end_sessions() {
    return end_sessions_but(*administrator());
}

void stop() {
    control("stop");
    last_session.reset();
}

void start() {
    control("start");
}

void shut_down() {
    last_session = administrator();
    end_sessions_but(*last_session);
    control("shut-down");
}

} // namespace velquist::test::server
