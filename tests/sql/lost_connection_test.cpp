/*
 * Checks what a program sees when its PostgreSQL session ends under it: outside a transaction,
 * inside one, at the commit and during a save. The tests end sessions on the server or throw from
 * a seam, then look at the kind of error, the statements sent, the rows stored and the link
 * number. The call that meets the loss fails, and a later call outside the transaction opens the
 * next link, which raises the number by one. The last test tells apart the ways in which
 * connecting itself can fail.
 */
#include "runtime/sql/odbc.h"
#include "tests/support/database/server.h"
#include "tests/support/database/test_database.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velquist::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

void add_department(const std::string& name) {
    sqlca.execute_statement("INSERT INTO department (bmmc) VALUES (?)", {name});
}

// Ordered by key, so that the rows come in the order of their insertion. Outside a transaction
// this read also serves to open a lost link again.
Rows departments() {
    return rows_of("SELECT bmmc FROM department ORDER BY id");
}

/// The error that `action` throws; it must throw one.
SqlError error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const SqlError& error) {
        return error;
    }
    // Records the failure without ending the test; the error returned below merely gives the
    // caller something to compare.
    ADD_FAILURE() << "no SqlError";
    return SqlError("none");
}

/// What the statement seam is shown while it lives.
class SentSteps {
public:
    SentSteps()
        : replacement_(
              statement_seam.replace([this](std::string_view sql) { steps.emplace_back(sql); })) {}

    // Declared before replacement_, so it exists before the seam can append to it and is destroyed
    // after the seam has let go of it.
    std::vector<std::string> steps;

private:
    Seam<void(std::string_view)>::Replacement replacement_;
};

using Clock = std::chrono::steady_clock;

/// Whether the server has ended the session `pid` by `deadline`, asking `sqlca` every tenth of a
/// second.
bool ends_by(int pid, Clock::time_point deadline) {
    // The count is taken before the clock is looked at, so even a deadline already past gets one
    // query.
    while (sqlca.select_count("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid}) > 0) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

class LostConnection : public DatabaseTest {
protected:
    // Ending sessions and reading pg_stat_activity need a PostgreSQL server; a skip in SetUp keeps
    // the test body from running.
    void SetUp() override { SKIP_UNLESS_ON_POSTGRESQL(); }
};

TEST_F(LostConnection, FailsTheCallThatMeetsItAndIsOpenedAgainAtTheNextWithItsSetUp) {
    // A row in a scratch table, which goes with its session; its absence further down shows that
    // the table was made anew.
    run_sql("INSERT INTO missing_staff (empname) VALUES ('张伟')");
    const int first_link = sqlca.link_number();
    EXPECT_EQ(server::end_sessions(), 1);

    const SqlError lost = error_of([] { departments(); });
    EXPECT_EQ(lost.failure(), SqlFailure::ConnectionLost);
    EXPECT_TRUE(lost.has_lost_connection());
    EXPECT_THAT(lost.what(), ::testing::StartsWith("与数据库服务器的连接断开了"));
    // The failed call does not reconnect by itself. The number moves with the read that follows.
    EXPECT_EQ(sqlca.link_number(), first_link);

    EXPECT_THAT(departments(), IsEmpty());
    EXPECT_EQ(sqlca.link_number(), first_link + 1);
    // The scratch tables are made again, empty, and the settings of a connection hold again: a
    // lock that is taken waits no longer than at the start, and a silent copy is ended as soon.
    EXPECT_THAT(rows_of("SELECT COUNT(*) FROM missing_staff"), ElementsAre("0"));
    EXPECT_THAT(
        rows_of("SELECT current_setting('lock_timeout'),"
                " current_setting('idle_in_transaction_session_timeout'),"
                " current_setting('tcp_keepalives_idle'), current_setting('tcp_user_timeout')"),
        ElementsAre("2500ms|30s|10|25000"));
    run_sql("INSERT INTO department (bmmc) VALUES ('一车间')");
    EXPECT_THAT(departments(), ElementsAre("一车间"));
}

TEST_F(LostConnection, LeavesItsTransactionToBeRolledBackWithoutSendingAnyMoreOfIt) {
    const SentSteps sent;
    {
        Transaction transaction;
        add_department("a");
        server::end_sessions();
        EXPECT_EQ(error_of([] { add_department("b"); }).failure(), SqlFailure::ConnectionLost);
        // From here on the calls fail on the client's side: neither this insert nor the COMMIT nor
        // the read appears among the steps sent.
        EXPECT_THROW(add_department("c"), SqlError);
        EXPECT_THROW(transaction.commit(), SqlError);
        EXPECT_THROW(departments(), SqlError) << "a read inside it opens no other link";
    }
    EXPECT_FALSE(sqlca.in_transaction());
    const std::string insert = "INSERT INTO department (bmmc) VALUES (?)";
    // The second insert is that of "b", which was sent and met the loss.
    EXPECT_THAT(sent.steps, ElementsAre("BEGIN", insert, insert));
    EXPECT_THAT(departments(), IsEmpty());
    EXPECT_TRUE(try_save([] { add_department("d"); }));
    EXPECT_THAT(departments(), ElementsAre("d"));
}

TEST_F(LostConnection, AtTheCommitLeavesTheOutcomeOpenAndSendsNoSecondCommit) {
    struct Case {
        const char* name;
        /// Breaks the link before or after the server's COMMIT.
        std::function<void()> lose;
        Rows stored;
    };
    int commits_sent = 0;
    const auto counted = statement_seam.replace(
        [&](std::string_view sql) { commits_sent += sql == "COMMIT" ? 1 : 0; });
    const Case cases[] = {
        {"before the COMMIT is sent",
         [&] {
             // While it lives, this replacement stands in the place of the outer counter, so it
             // has to count the COMMIT itself.
             const auto seam = statement_seam.replace([&](std::string_view sql) {
                 if (sql != "COMMIT")
                     return;
                 ++commits_sent;
                 server::end_sessions();
             });
             Transaction transaction;
             add_department("a");
             transaction.commit();
         },
         {}},
        {"after the server has committed",
         [] {
             // Throws where the server's answer would arrive: the row is stored, but the client is
             // told that the link was lost.
             const auto answer = commit_answer_seam.replace(
                 [] { throw SqlError("connection lost", SqlFailure::ConnectionLost); });
             Transaction transaction;
             add_department("a");
             transaction.commit();
         },
         {"a"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Leaves the table empty, so that the rows found afterwards come from this case alone.
        run_sql("DELETE FROM department");
        const int link = sqlca.link_number();
        commits_sent = 0;
        const SqlError unknown = error_of(each.lose);
        // The same error for both cases, because a client that gets no answer cannot tell whether
        // the COMMIT took effect.
        EXPECT_EQ(unknown.failure(), SqlFailure::CommitUnconfirmed);
        EXPECT_THAT(unknown.what(), ::testing::HasSubstr("修改可能已经保存，也可能没有保存"));
        EXPECT_FALSE(sqlca.in_transaction());
        // A COMMIT is not repeated on a new link, which knows nothing of the lost transaction.
        EXPECT_EQ(commits_sent, 1);

        // Reading again settles the outcome, nothing in the first case and "a" in the second, and
        // opens the next link.
        EXPECT_EQ(departments(), each.stored);
        EXPECT_EQ(sqlca.link_number(), link + 1);
    }
}

TEST_F(LostConnection, IsReportedUnderTheSaveThatMetIt) {
    server::end_sessions();
    std::vector<MessageBox> shown;
    const auto boxes = message_box_seam.replace([&](const MessageBox& box) {
        shown.push_back(box);
        return 1;
    });
    // This save meets the loss and is reported; the one after it runs on a new link, so a single
    // box is shown.
    EXPECT_FALSE(try_save([] { add_department("a"); }));
    EXPECT_TRUE(try_save([] { add_department("a"); }));
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, "保存失败!");
    EXPECT_THAT(shown[0].detail, ::testing::StartsWith("与数据库服务器的连接断开了"));
    EXPECT_THAT(departments(), ElementsAre("a"));
}

TEST_F(LostConnection, OfACopyGoneSilentInItsTransactionIsEndedByTheServerToFreeTheOthers) {
    using namespace std::chrono_literals;
    constexpr auto limit = 5s;
    Connection silent;
    {
        // The limit is taken over when the connection is set up, so the short one need not outlast
        // connect_database. Connections made later get the usual limit.
        const auto shortened = idle_transaction_limit.replace([limit] { return limit; });
        connect_database(silent);
    }
    int pid = 0;
    // Asked for now, because once the transaction is open the connection has to stay silent.
    ASSERT_TRUE(silent.select_into("SELECT pg_backend_pid()", {}, pid));
    const int first_link = silent.link_number();
    {
        Transaction silent_save(silent);
        silent.execute_statement("INSERT INTO department (bmmc) VALUES ('一车间')");
        // Read after the insert has returned, so the server's own count of the idle time has begun
        // by then.
        const auto silent_since = Clock::now();

        // Until the server ends it, it holds the write lock: another copy's save fails after the
        // usual wait for a lock. A copy that connects needs no lock for its set-up.
        const SaveAttempt locked = attempt_save([] { add_department("二车间"); });
        EXPECT_EQ(locked.outcome, SaveOutcome::Failed);
        EXPECT_THAT(locked.detail, ::testing::StartsWith("数据库正被其他程序使用，请稍后再试。"));
        Connection arriving;
        connect_database(arriving);
        EXPECT_EQ(arriving.select_count("SELECT COUNT(*) FROM department"), 0);
        // If the 5 seconds were already over, the lock might have been freed, and the checks above
        // would prove nothing.
        ASSERT_LT(Clock::now() - silent_since, limit) << "the limit passed before they tried";

        // The server may take up to 10 seconds beyond the limit, 15 in all from the start of the
        // silence.
        EXPECT_TRUE(ends_by(pid, silent_since + limit + 10s));
        EXPECT_EQ(attempt_save([] { add_department("二车间"); }).outcome, SaveOutcome::Stored);

        // The silent copy learns of its end at its next statement, still inside the transaction,
        // so the insert is not carried over to a new link.
        const SqlError lost = error_of(
            [&] { silent.execute_statement("INSERT INTO department (bmmc) VALUES ('三车间')"); });
        EXPECT_EQ(lost.failure(), SqlFailure::ConnectionLost);
        EXPECT_THAT(lost.what(), ::testing::StartsWith("与数据库服务器的连接断开了"));
    }
    // The first insert was rolled back by the server when it ended the session.
    EXPECT_THAT(departments(), ElementsAre("二车间"));
    EXPECT_EQ(silent.select_count("SELECT COUNT(*) FROM missing_staff"), 0);
    EXPECT_EQ(silent.link_number(), first_link + 1);
}

TEST_F(LostConnection, AFailedConnectTellsARefusedLoginFromAServerThatNeverAnswered) {
    const auto installation = current_installation();
    // Appended, so that the installation's own entries stay. The new source points at a local port
    // where no database server is expected.
    std::ofstream(installation.odbc_ini(), std::ios::app)
        << "[nowhere]\nDriver = PostgreSQL ANSI\nServername = 127.0.0.1\nPort = 1\n"
           "Database = velquist\n\n";
    const DataSource source = installation.data_source;
    const DataSource nowhere{"nowhere", source.user, source.password};

    // Here the server answers and refuses the password; below nothing answers. The link keeps
    // these two apart.
    EXPECT_EQ(error_of([&] { odbc::Link(source.name, source.user, "wrong"); }).failure(),
              SqlFailure::Disconnected);
    EXPECT_EQ(error_of([&] { odbc::Link(nowhere.name, nowhere.user, nowhere.password); }).failure(),
              SqlFailure::ServerUnreachable);
    // The first connect is the operator's: his settings are as much in doubt as the server.
    Connection first;
    // The same unreachable source as above, but a Connection that was never open reports it as
    // Disconnected, with a text that names the login settings too.
    const SqlError refused = error_of([&] { first.connect(nowhere); });
    EXPECT_EQ(refused.failure(), SqlFailure::Disconnected);
    EXPECT_THAT(refused.what(),
                ::testing::StartsWith("连接不上数据库，请检查网络、数据库服务器和登录设置。"));
}

} // namespace
} // namespace velquist::test
