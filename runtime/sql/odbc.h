#pragma once

#include "runtime/sql/cursor.h"
#include "runtime/sql/parameter.h"

#include <sqlext.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The ODBC C API with owners for its handles and `SqlError` for its failures. Only the narrow
/// calls are used: both drivers pass their bytes on as UTF-8.
namespace velquist::odbc {

class Handle {
public:
    Handle(SQLSMALLINT type, const Handle* parent);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    SQLHANDLE get() const { return handle_; }
    /// Throws this handle's diagnosis if `result` is a failure.
    void check(SQLRETURN result) const;

private:
    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

class Statement {
public:
    Statement(const Handle& connection, std::string_view sql);

    /// The number of rows hit.
    int execute(const Parameters& parameters);
    Cursor query(const Parameters& parameters);

private:
    void run(const Parameters& parameters);
    void bind(SQLUSMALLINT number, const Parameter& parameter, SQLLEN& length);
    /// Appends the text of a column of the current row; false if it is null.
    bool append_cell(SQLUSMALLINT column, std::string& texts);

    Handle handle_;
    std::vector<SQLLEN> lengths_;
};

/// A connection and its prepared statements.
///
/// A failed connect throws `SqlFailure::Disconnected` if the server refused it,
/// `SqlFailure::ServerNotReady` if it is starting up or shutting down,
/// `SqlFailure::ServerUnreachable` if no server answered, and `SqlFailure::NoDataSource` if the
/// source is defined nowhere. A call that fails because the link to the server has broken throws
/// `SqlFailure::ConnectionLost`, whatever the driver named first.
class Link {
public:
    Link(std::string_view source, std::string_view user, std::string_view password);
    explicit Link(std::string_view connect_text);
    ~Link();

    std::string dbms_name() const;
    int execute(std::string_view sql, const Parameters& parameters = {});
    Cursor query(std::string_view sql, const Parameters& parameters = {});

    void set_autocommit(bool on);
    /// `SQL_COMMIT` or `SQL_ROLLBACK`
    void end_transaction(SQLSMALLINT completion);

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void check_connect(SQLRETURN result) const;
    bool is_dead() const;
    template <class Call>
    auto telling_loss(Call call);
    template <class Use>
    auto with_statement(std::string_view sql, Use use);

    Handle environment_{SQL_HANDLE_ENV, nullptr};
    Handle connection_{SQL_HANDLE_DBC, &environment_};
    std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements_;
};

} // namespace velquist::odbc
