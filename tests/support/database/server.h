#pragma once

/// The PostgreSQL server under the tests, which scripts/with-postgres starts, made to go away
/// under the program as a crash, a restart or an administrator would.
namespace velquist::test::server {

/// Ends every other session of the test's own database, `sqlca`'s among them, and waits until
/// they are gone. It uses a link of its own, and no `Connection`, so that it may run from the
/// statement seam. Gives the number of sessions ended.
int end_sessions();

/// Stops the whole server, ending every session, and waits until it has stopped. Only tests that
/// run alone may do this.
void stop();
/// Starts it again on the same port, and waits until it takes connections.
void start();

/// Ends the other sessions as `end_sessions` does, then begins to stop the server as an
/// administrator who lets the sessions finish. A session of its own keeps it shutting down until
/// `stop`, and meanwhile it refuses every new connection as one that it cannot take now. Only
/// tests that run alone may do this.
void shut_down();

} // namespace velquist::test::server
