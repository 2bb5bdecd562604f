#include "runtime/sql/session.h"

#include "runtime/core/text.h"

#include <string>
#include <utility>

namespace velquist {

namespace {

constexpr std::string_view lock_wait_ms = "2500";

/// The server probes a link that has been silent for 10 s every 5 s, and ends the session once the
/// other end has answered nothing for 25 s, also when what the server sent waits for its
/// acknowledgement: a copy whose machine has gone away is noticed within half a minute, in a
/// transaction or not, while a brief break in the network costs nothing.
constexpr std::pair<std::string_view, std::string_view> dead_peer_settings[] = {
    {"tcp_keepalives_idle", "10"},
    {"tcp_keepalives_interval", "5"},
    {"tcp_keepalives_count", "3"},
    {"tcp_user_timeout", "25000"}};

std::int64_t only_number(Cursor rows) {
    std::int64_t number = 0;
    if (!rows.fetch(number))
        throw SqlError("没有写入新记录");
    return number;
}

/// Transactions are plain statements here. The driver's own take the lock only at the first write,
/// and lose track of a transaction that SQLite has rolled back by itself, as on a full disk.
class SqliteSession final : public Session {
public:
    explicit SqliteSession(std::unique_ptr<odbc::Link> opened) : Session(std::move(opened)) {
        link().execute("PRAGMA foreign_keys = ON");
    }

    Dbms dbms() const override { return Dbms::Sqlite; }
    void begin(Writes writes) override {
        link().execute(writes == Writes::Stored ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    void commit() override { link().execute("COMMIT"); }

    // The driver drops the rows of a RETURNING clause.
    std::int64_t insert_with_key(std::string_view sql, const Parameters& parameters,
                                 std::string_view) override {
        link().execute(sql, parameters);
        return only_number(link().query("SELECT last_insert_rowid() WHERE changes() > 0"));
    }

private:
    void undo() override { link().execute("ROLLBACK"); }
};

/// Transactions go through the driver here, which would commit a plain BEGIN at once.
class PostgresqlSession final : public Session {
public:
    explicit PostgresqlSession(std::unique_ptr<odbc::Link> opened) : Session(std::move(opened)) {
        link().execute("SET client_encoding = 'UTF8'");
        set("lock_timeout", lock_wait_ms);
        set("idle_in_transaction_session_timeout",
            std::to_string(idle_transaction_limit().count()));
        for (const auto& [name, value] : dead_peer_settings)
            set(name, value);
    }

    Dbms dbms() const override { return Dbms::Postgresql; }

    void begin(Writes writes) override {
        link().set_autocommit(false);
        if (writes == Writes::ScratchOnly)
            return;
        try {
            link().query("SELECT pg_advisory_xact_lock(1)");
        } catch (const SqlError&) {
            rollback();
            throw;
        }
    }

    void commit() override { end(SQL_COMMIT); }

    std::int64_t insert_with_key(std::string_view sql, const Parameters& parameters,
                                 std::string_view key_column) override {
        const auto returning = std::string(sql).append(" RETURNING ").append(key_column);
        return only_number(link().query(returning, parameters));
    }

private:
    void undo() override { end(SQL_ROLLBACK); }

    /// For this session, in the setting's own unit where the value has none.
    void set(std::string_view name, std::string_view value) {
        link().query("SELECT set_config(?, ?, false)", {name, value});
    }

    void end(SQLSMALLINT completion) {
        link().end_transaction(completion);
        link().set_autocommit(true);
    }
};

/// SQLite's driver ends a value at the first ";", in braces or not; a URI can hide that one.
std::string file_uri(std::string_view path) {
    auto uri = replace_all(path, "%", "%25");
    for (const auto& [character, escape] : {std::pair{";", "%3B"}, {"?", "%3F"}, {"#", "%23"}})
        uri = replace_all(uri, character, escape);
    return "file:" + uri;
}

} // namespace

std::unique_ptr<Session> Session::open(const DataSource& source) {
    auto link = std::make_unique<odbc::Link>(source.name, source.user, source.password);
    const auto name = link->dbms_name();
    if (name == "SQLite")
        return std::make_unique<SqliteSession>(std::move(link));
    if (name == "PostgreSQL")
        return std::make_unique<PostgresqlSession>(std::move(link));
    throw SqlError("不支持这种数据库: " + name);
}

std::unique_ptr<Session> Session::open_file(std::string_view path) {
    const auto connect_text =
        "DRIVER=SQLite3;NoCreat=1;SyncPragma=FULL;Timeout=" + std::string(lock_wait_ms) +
        ";Database=" + file_uri(path);
    return std::make_unique<SqliteSession>(std::make_unique<odbc::Link>(connect_text));
}

void Session::rollback() noexcept {
    try {
        undo();
    } catch (const SqlError&) {
        // The database has undone the transaction by itself, or the connection is gone with it.
    }
}

} // namespace velquist
