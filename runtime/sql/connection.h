#pragma once

#include "runtime/core/seam.h"
#include "runtime/sql/cursor.h"
#include "runtime/sql/parameter.h"
#include "runtime/sql/sql_error.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquist {

class Session;

struct DataSource {
    std::string name;
    std::string user;
    std::string password;
};

enum class Dbms { Sqlite, Postgresql };

/// What a transaction writes.
enum class Writes {
    /// The stored tables, under the database's one write lock, which it holds from its start.
    Stored,
    /// Only the connection's own scratch tables, which no other copy sees: it waits for no lock.
    ScratchOnly,
};

/// The transaction object: one ODBC connection, on which statements run one after the other.
///
/// Values reach a statement only as `?` parameters, and each text is prepared once. A failure sets
/// `sqlcode` and `sqlerrtext` and throws `SqlError`; finding no row is an ordinary result. Writes
/// need an open `Transaction`; a read outside one leaves no lock behind.
///
/// The same text must run on SQLite and PostgreSQL. Keep comments out of it, give subqueries an
/// alias, group by every plain column that is selected, write `CAST(? AS TEXT)` where nothing else
/// tells a parameter's type, and do not count on the database for the order of Chinese texts.
///
/// When the link to a server breaks, the call that meets it throws an `SqlError` that
/// `has_lost_connection`, and an open transaction can only be rolled back. The next use outside a
/// transaction connects again with the same settings and runs the set-up anew; no statement of
/// the lost transaction is sent again, nor its COMMIT twice. A COMMIT whose answer is lost throws
/// `SqlFailure::CommitUnconfirmed`. If the server does not answer then, that use throws
/// `SqlFailure::ServerUnreachable`, or `SqlFailure::ServerNotReady` if it is starting up or
/// shutting down, and the next tries again.
///
/// Each failure names the step that met it, so that its explanation tells what was lost: the first
/// connect, a read outside a transaction, or a transaction with whatever it was to store.
///
/// A PostgreSQL server ends a session that sits idle inside a transaction for longer than
/// `idle_transaction_limit`, and one whose machine stops answering its probes, so that a copy gone
/// silent between BEGIN and COMMIT holds the write lock no longer; that copy's next use meets a
/// lost connection.
class Connection {
public:
    static constexpr int sql_ok = 0;
    static constexpr int sql_no_row = 100;
    static constexpr int sql_failed = -1;

    /// What the work needs of every link that `connect` opens, the first and each that replaces
    /// a lost one, such as the scratch tables. It runs outside any transaction.
    using SetUp = std::function<void(Connection&)>;

    Connection();
    ~Connection();

    /// Never prompts. The user and the password reach the driver as arguments of their own, so no
    /// character in them has a meaning. If `set_up` throws `SqlError`, it disconnects again. A
    /// server that does not answer is `SqlFailure::Disconnected` here, as a refused login is, since
    /// the settings are in doubt; one that is starting up or shutting down is `ServerNotReady`.
    void connect(const DataSource& source, SetUp set_up = {});
    /// Opens an SQLite file that exists, without a data source. It is never opened again.
    void connect_to_file(std::string_view path);
    /// Harmless if there is no connection.
    void disconnect();
    bool is_connected() const { return session_ != nullptr; }
    Dbms dbms() const;
    /// Changes each time a link to the database is opened, also in place of a lost one. What lives
    /// in a link, such as the rows of a scratch table, is not in the next.
    int link_number() const { return link_number_; }

    /// Reads the first row into `outputs` (see `Cursor`); false, with them untouched, if none.
    template <class... Outputs>
    [[nodiscard]] bool select_into(std::string_view sql, const Parameters& parameters,
                                   Outputs&&... outputs) {
        return open_cursor(sql, parameters).fetch(std::forward<Outputs>(outputs)...);
    }
    /// The result of a `SELECT COUNT(*)`.
    int select_count(std::string_view sql, const Parameters& parameters = {});
    Cursor open_cursor(std::string_view sql, const Parameters& parameters = {});

    /// Runs an INSERT, UPDATE, DELETE or definition, and gives the number of rows that it hit.
    int execute_statement(std::string_view sql, const Parameters& parameters = {});
    /// Runs the INSERT of one row and gives the value that the database chose for `key_column`.
    std::int64_t insert_with_key(std::string_view sql, const Parameters& parameters,
                                 std::string_view key_column);

    bool in_transaction() const { return open_scopes_ > 0; }
    /// Runs `action` once the open transaction has been committed. It must not throw.
    void on_commit(std::function<void()> action);
    /// Runs `action` once it has been rolled back, the latest action first. It must not throw.
    void on_rollback(std::function<void()> action);

    /// The outcome of the last operation, and the driver's text if that was a failure.
    int sqlcode() const { return sqlcode_; }
    const std::string& sqlerrtext() const { return sqlerrtext_; }

private:
    friend class Transaction;

    void open_scope(Writes writes);
    void commit();
    void rollback() noexcept;

    /// Runs `operation` as part of `step`, which its failure then names.
    template <class Operation>
    auto recording_outcome(SqlStep step, Operation operation);
    /// A write, or a read of a transaction, belongs to what the transaction is to store.
    SqlStep current_step() const;
    void reopen();
    void send_commit();
    Session& session() const;
    Session& session_for(std::string_view sql);
    void require_transaction() const;

    std::unique_ptr<Session> session_;
    /// What `connect` was given; none for a file.
    std::optional<DataSource> source_;
    SetUp set_up_;
    /// The link has broken: the next use outside a transaction opens another.
    bool lost_ = false;
    int link_number_ = 0;
    int sqlcode_ = sql_ok;
    std::string sqlerrtext_;

    int open_scopes_ = 0;
    /// What the outermost open scope writes.
    Writes writes_ = Writes::Stored;
    /// Something in the open transaction has failed, so that it can only be rolled back.
    bool doomed_ = false;
    std::vector<std::function<void()>> commit_actions_;
    std::vector<std::function<void()>> rollback_actions_;
};

/// The application's one connection.
extern Connection sqlca;

/// Sees the text of every statement just before it runs, and "BEGIN" and "COMMIT" for the two ends
/// of a transaction. A test throws `SqlError` from it to make that step fail.
extern Seam<void(std::string_view sql)> statement_seam;

/// How long a PostgreSQL server lets a session sit idle inside a transaction before it ends it,
/// read as each link opens. No transaction waits for the operator, and the longest pause between
/// two statements of the largest save is a few hundredths of a second, so only a copy whose
/// machine or network has gone away meets it. A test shortens it.
extern Seam<std::chrono::milliseconds()> idle_transaction_limit;

/// Runs once the database has answered a COMMIT with success. A test throws `SqlError` from it to
/// lose that answer on the way back.
extern Seam<void()> commit_answer_seam;

} // namespace velquist
