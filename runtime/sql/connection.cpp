#include "runtime/sql/connection.h"

#include "runtime/sql/session.h"

#include <utility>

namespace velquist {

Connection sqlca;

Seam<void(std::string_view)> statement_seam([](std::string_view) {});

Seam<void()> commit_answer_seam([] {});

Seam<std::chrono::milliseconds()> idle_transaction_limit([] { return std::chrono::seconds(30); });

Connection::Connection() = default;
Connection::~Connection() = default;

template <class Operation>
auto Connection::recording_outcome(SqlStep step, Operation operation) {
    sqlcode_ = sql_ok;
    sqlerrtext_.clear();
    try {
        return operation();
    } catch (const SqlError& error) {
        sqlcode_ = sql_failed;
        sqlerrtext_ = error.driver_text();
        doomed_ = in_transaction();
        lost_ = lost_ || (error.has_lost_connection() && source_.has_value());
        // Also what a set-up met while it connected again for this one.
        if (error.step() != step)
            throw error.met_by(step);
        throw;
    }
}

SqlStep Connection::current_step() const {
    // What a transaction of scratch tables was to store is gone with the link anyway.
    return in_transaction() && writes_ == Writes::Stored ? SqlStep::Writing : SqlStep::Reading;
}

void Connection::connect(const DataSource& source, SetUp set_up) {
    disconnect();
    session_ = recording_outcome(SqlStep::Connecting, [&] {
        try {
            return Session::open(source);
        } catch (const SqlError& error) {
            // This one the operator has asked for: the settings are as much in doubt as the server.
            // A server that says it is starting up or shutting down has settled that doubt.
            if (error.failure() != SqlFailure::ServerUnreachable)
                throw;
            throw SqlError(error.driver_text(), SqlFailure::Disconnected);
        }
    });
    source_ = source;
    set_up_ = std::move(set_up);
    ++link_number_;
    try {
        if (set_up_)
            set_up_(*this);
    } catch (const SqlError& error) {
        disconnect();
        throw error.met_by(SqlStep::Connecting);
    }
}

void Connection::connect_to_file(std::string_view path) {
    disconnect();
    session_ = recording_outcome(SqlStep::Connecting, [&] { return Session::open_file(path); });
    ++link_number_;
}

void Connection::disconnect() {
    if (session_ && in_transaction()) {
        session_->rollback();
        doomed_ = true;
    }
    session_.reset();
    source_.reset();
    set_up_ = {};
    lost_ = false;
}

void Connection::reopen() {
    // The lost link stays until another is open, and still tells which database it was.
    session_ = Session::open(*source_);
    lost_ = false;
    ++link_number_;
    try {
        if (set_up_)
            set_up_(*this);
    } catch (const SqlError&) {
        lost_ = true;
        throw;
    }
}

Dbms Connection::dbms() const {
    return session().dbms();
}

int Connection::select_count(std::string_view sql, const Parameters& parameters) {
    int count = 0;
    open_cursor(sql, parameters).fetch(count);
    return count;
}

Cursor Connection::open_cursor(std::string_view sql, const Parameters& parameters) {
    auto rows =
        recording_outcome(current_step(), [&] { return session_for(sql).query(sql, parameters); });
    if (rows.row_count() == 0)
        sqlcode_ = sql_no_row;
    return rows;
}

int Connection::execute_statement(std::string_view sql, const Parameters& parameters) {
    return recording_outcome(current_step(), [&] {
        require_transaction();
        return session_for(sql).execute(sql, parameters);
    });
}

std::int64_t Connection::insert_with_key(std::string_view sql, const Parameters& parameters,
                                         std::string_view key_column) {
    return recording_outcome(current_step(), [&] {
        require_transaction();
        return session_for(sql).insert_with_key(sql, parameters, key_column);
    });
}

void Connection::on_commit(std::function<void()> action) {
    require_transaction();
    commit_actions_.push_back(std::move(action));
}

void Connection::on_rollback(std::function<void()> action) {
    require_transaction();
    rollback_actions_.push_back(std::move(action));
}

void Connection::open_scope(Writes writes) {
    if (!in_transaction()) {
        const SqlStep step = writes == Writes::Stored ? SqlStep::Writing : SqlStep::Reading;
        recording_outcome(step, [&] { session_for("BEGIN").begin(writes); });
        writes_ = writes;
    } else if (writes == Writes::Stored && writes_ == Writes::ScratchOnly) {
        throw SqlError("只写临时表的事务中不能写入数据表");
    }
    ++open_scopes_;
}

void Connection::commit() {
    if (open_scopes_ == 1)
        recording_outcome(current_step(), [&] { send_commit(); });
    if (--open_scopes_ > 0)
        return;
    rollback_actions_.clear();
    for (const auto& action : std::exchange(commit_actions_, {}))
        action();
}

void Connection::rollback() noexcept {
    doomed_ = --open_scopes_ > 0;
    if (doomed_)
        return;
    if (session_)
        session_->rollback();
    commit_actions_.clear();
    const auto actions = std::exchange(rollback_actions_, {});
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        (*action)();
}

void Connection::send_commit() {
    Session& session = session_for("COMMIT");
    try {
        session.commit();
        commit_answer_seam();
    } catch (const SqlError& error) {
        // Scratch tables go with the link, whatever became of their COMMIT.
        if (error.failure() != SqlFailure::ConnectionLost || writes_ == Writes::ScratchOnly)
            throw;
        throw SqlError(error.driver_text(), SqlFailure::CommitUnconfirmed);
    }
}

Session& Connection::session() const {
    if (!session_)
        throw SqlError("尚未连接数据库", SqlFailure::Disconnected);
    return *session_;
}

Session& Connection::session_for(std::string_view sql) {
    // After a failure the database may have rolled back by itself; a further statement would then
    // run outside the transaction and stay.
    if (doomed_)
        throw SqlError("事务中已有操作失败，只能撤销");
    // Inside a transaction a lost link has doomed it already.
    if (lost_ && !in_transaction())
        reopen();
    statement_seam(sql);
    return session();
}

void Connection::require_transaction() const {
    if (!in_transaction())
        throw SqlError("只能在事务中写入数据库");
}

} // namespace velquist
