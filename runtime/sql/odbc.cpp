#include "runtime/sql/odbc.h"

#include "runtime/sql/sql_error.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velquist::odbc {

namespace {

/// A grid writes one text for each set of changed columns, so their number has no natural bound.
constexpr std::size_t most_prepared_statements = 500;

/// SQLite's driver gives one state for everything, with the library's result code beside it.
enum class SqliteResult {
    Busy = 5,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CannotOpen = 14,
    Constraint = 19,
    NotADatabase = 26
};

SqlFailure sqlite_failure(SqliteResult result, std::string_view text) {
    switch (result) {
    case SqliteResult::Busy:
        return SqlFailure::Locked;
    case SqliteResult::IoError:
    case SqliteResult::Full:
        return SqlFailure::DiskFull;
    case SqliteResult::Corrupt:
    case SqliteResult::CannotOpen:
    case SqliteResult::NotADatabase:
        return SqlFailure::Damaged;
    case SqliteResult::Constraint:
        return text.find("UNIQUE") != text.npos ? SqlFailure::Duplicate : SqlFailure::Other;
    }
    return SqlFailure::Other;
}

SqlFailure classify(std::string_view state, SQLINTEGER code, std::string_view text) {
    if (text.find("[SQLite]") != text.npos)
        return sqlite_failure(SqliteResult{code}, text);
    if (state == "55P03")
        return SqlFailure::Locked;
    if (state == "53100")
        return SqlFailure::DiskFull;
    if (state == "23505")
        return SqlFailure::Duplicate;
    if (state == "IM002")
        return SqlFailure::NoDataSource;
    if (state == "57P03")
        return SqlFailure::ServerNotReady;
    // The server ends a session that it shuts down or crashes under.
    if (state.starts_with("08") || state == "57P01" || state == "57P02")
        return SqlFailure::ConnectionLost;
    return SqlFailure::Other;
}

/// The library under the PostgreSQL driver sets the server's own messages off with the severity,
/// a colon and two blanks, in whatever language the server speaks; its own, such as a refused or
/// timed-out connect, have no such mark.
bool has_server_answer(std::string_view text) {
    return text.find(":  ") != text.npos;
}

/// Whether the server refused a connect since it is starting up, shutting down or recovering
/// (57P03). The driver reports that as any other refusal, so the server's words are the one sign.
/// It has no Chinese for them and says them in English; in another language they read as a
/// refusal.
bool is_not_ready(std::string_view text) {
    return text.find(":  the database system is ") != text.npos;
}

/// Why a connect failed: a refusal by the server, a server not ready yet, or no answer from it.
SqlError connect_failure(const SqlError& error) {
    if (error.failure() != SqlFailure::ConnectionLost)
        return error;
    const std::string& text = error.driver_text();
    if (!has_server_answer(text))
        return SqlError(text, SqlFailure::ServerUnreachable);
    return SqlError(text,
                    is_not_ready(text) ? SqlFailure::ServerNotReady : SqlFailure::Disconnected);
}

/// The API wants writable pointers to what it only reads.
SQLCHAR* input(std::string_view text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.data()));
}

SQLCHAR* output(char* buffer) {
    return reinterpret_cast<SQLCHAR*>(buffer);
}

/// ODBC passes a whole-number attribute in its pointer argument.
SQLPOINTER attribute(std::uintptr_t number) {
    return reinterpret_cast<SQLPOINTER>(number); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

Handle::Handle(SQLSMALLINT type, const Handle* parent) : type_(type) {
    const auto result = SQLAllocHandle(type, parent ? parent->get() : SQL_NULL_HANDLE, &handle_);
    if (parent != nullptr)
        parent->check(result);
    else if (SQL_SUCCEEDED(result))
        SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0);
    else
        throw SqlError("无法启动 ODBC");
}

Handle::~Handle() {
    SQLFreeHandle(type_, handle_);
}

void Handle::check(SQLRETURN result) const {
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA)
        return;
    std::array<char, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<char, 2048> text{};
    SQLINTEGER code = 0;
    SQLGetDiagRec(type_, handle_, 1, output(state.data()), &code, output(text.data()), text.size(),
                  nullptr);
    throw SqlError(text.data(), classify(state.data(), code, text.data()));
}

Statement::Statement(const Handle& connection, std::string_view sql)
    : handle_(SQL_HANDLE_STMT, &connection) {
    handle_.check(SQLPrepare(handle_.get(), input(sql), static_cast<SQLINTEGER>(sql.size())));
    SQLSMALLINT count = 0;
    handle_.check(SQLNumParams(handle_.get(), &count));
    lengths_.resize(count);
}

int Statement::execute(const Parameters& parameters) {
    run(parameters);
    SQLLEN rows = 0;
    handle_.check(SQLRowCount(handle_.get(), &rows));
    SQLFreeStmt(handle_.get(), SQL_CLOSE);
    return static_cast<int>(std::max<SQLLEN>(rows, 0));
}

Cursor Statement::query(const Parameters& parameters) {
    run(parameters);
    SQLSMALLINT columns = 0;
    handle_.check(SQLNumResultCols(handle_.get(), &columns));

    Cursor rows;
    rows.column_count_ = columns;
    for (; columns > 0; ++rows.row_count_) {
        const auto result = SQLFetch(handle_.get());
        handle_.check(result);
        if (result == SQL_NO_DATA)
            break;
        for (SQLUSMALLINT column = 1; column <= columns; ++column) {
            const bool present = append_cell(column, rows.texts_);
            rows.cells_.push_back({.end = rows.texts_.size(), .is_null = !present});
        }
    }
    SQLFreeStmt(handle_.get(), SQL_CLOSE);
    return rows;
}

void Statement::run(const Parameters& parameters) {
    // A marker left unbound would still point at the value of an earlier run.
    if (parameters.size() != lengths_.size())
        throw SqlError("参数个数与语句不符");
    for (std::size_t i = 0; i < parameters.size(); ++i)
        bind(static_cast<SQLUSMALLINT>(i + 1), parameters[i], lengths_[i]);
    handle_.check(SQLExecute(handle_.get()));
}

void Statement::bind(SQLUSMALLINT number, const Parameter& parameter, SQLLEN& length) {
    const auto bind_as = [&](SQLSMALLINT c_type, SQLSMALLINT sql_type, const void* data) {
        const auto size = std::max<SQLLEN>(length, 0);
        handle_.check(SQLBindParameter(handle_.get(), number, SQL_PARAM_INPUT, c_type, sql_type,
                                       size, 0, const_cast<void*>(data), size, &length));
    };
    if (const auto* whole = std::get_if<std::int64_t>(&parameter.content())) {
        length = sizeof *whole;
        bind_as(SQL_C_SBIGINT, SQL_BIGINT, whole);
    } else if (const auto* text = std::get_if<std::string>(&parameter.content())) {
        if (text->find('\0') != std::string::npos)
            throw SqlError("文字中含有不能保存的字符");
        length = static_cast<SQLLEN>(text->size());
        bind_as(SQL_C_CHAR, SQL_VARCHAR, text->data());
    } else {
        length = SQL_NULL_DATA;
        bind_as(SQL_C_CHAR, SQL_VARCHAR, "");
    }
}

bool Statement::append_cell(SQLUSMALLINT column, std::string& texts) {
    std::array<char, 256> chunk;
    constexpr SQLLEN room = chunk.size() - 1;
    for (;;) {
        SQLLEN left = 0;
        const auto result =
            SQLGetData(handle_.get(), column, SQL_C_CHAR, chunk.data(), chunk.size(), &left);
        handle_.check(result);
        if (left == SQL_NULL_DATA)
            return false;
        if (result == SQL_NO_DATA)
            return true;
        const bool is_last = left != SQL_NO_TOTAL && left <= room;
        texts.append(chunk.data(), is_last ? left : room);
        if (is_last)
            return true;
    }
}

Link::Link(std::string_view source, std::string_view user, std::string_view password) {
    const auto size = [](std::string_view text) { return static_cast<SQLSMALLINT>(text.size()); };
    check_connect(SQLConnect(connection_.get(), input(source), size(source), input(user),
                             size(user), input(password), size(password)));
}

Link::Link(std::string_view connect_text) {
    check_connect(SQLDriverConnect(connection_.get(), nullptr, input(connect_text),
                                   static_cast<SQLSMALLINT>(connect_text.size()), nullptr, 0,
                                   nullptr, SQL_DRIVER_NOPROMPT));
}

Link::~Link() {
    statements_.clear();
    SQLDisconnect(connection_.get());
}

std::string Link::dbms_name() const {
    std::array<char, 64> name{};
    connection_.check(
        SQLGetInfo(connection_.get(), SQL_DBMS_NAME, name.data(), name.size(), nullptr));
    return name.data();
}

void Link::check_connect(SQLRETURN result) const {
    try {
        connection_.check(result);
    } catch (const SqlError& error) {
        throw connect_failure(error);
    }
}

bool Link::is_dead() const {
    SQLUINTEGER dead = SQL_CD_FALSE;
    const auto result =
        SQLGetConnectAttr(connection_.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return SQL_SUCCEEDED(result) && dead == SQL_CD_TRUE;
}

template <class Call>
auto Link::telling_loss(Call call) {
    try {
        return call();
    } catch (const SqlError& error) {
        // The driver names the first thing that failed, such as preparing the parameters, and
        // not always the broken link behind it.
        if (error.failure() != SqlFailure::ConnectionLost && is_dead())
            throw SqlError(error.driver_text(), SqlFailure::ConnectionLost);
        throw;
    }
}

template <class Use>
auto Link::with_statement(std::string_view sql, Use use) {
    return telling_loss([&] {
        auto entry = statements_.find(sql);
        if (entry == statements_.end()) {
            if (statements_.size() == most_prepared_statements)
                statements_.clear();
            entry = statements_.try_emplace(std::string(sql), connection_, sql).first;
        }
        try {
            return use(entry->second);
        } catch (...) {
            // It may be stuck half-way through its rows.
            statements_.erase(entry);
            throw;
        }
    });
}

int Link::execute(std::string_view sql, const Parameters& parameters) {
    return with_statement(sql, [&](Statement& prepared) { return prepared.execute(parameters); });
}

Cursor Link::query(std::string_view sql, const Parameters& parameters) {
    return with_statement(sql, [&](Statement& prepared) { return prepared.query(parameters); });
}

void Link::set_autocommit(bool on) {
    const auto mode = attribute(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
    telling_loss([&] {
        connection_.check(SQLSetConnectAttr(connection_.get(), SQL_ATTR_AUTOCOMMIT, mode, 0));
    });
}

void Link::end_transaction(SQLSMALLINT completion) {
    telling_loss(
        [&] { connection_.check(SQLEndTran(SQL_HANDLE_DBC, connection_.get(), completion)); });
}

} // namespace velquist::odbc
