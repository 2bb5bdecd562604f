/*
 * Writes a month's wage rows and postings straight through ODBC, as a measure for the program's
 * own saving. The two statements are prepared once and bound to local variables; the loop changes
 * these and runs both statements for each employee, and one commit ends the month. Preparing,
 * binding and committing are within the time, connecting is not.
 */
#include "bench/wages/odbc_floor.h"

#include "bench/measure.h"
#include "runtime/sql/odbc.h"

#include <array>
#include <cstdio>

namespace velquist::bench {
namespace {

// Sets both the gz columns of the insert and the size of `amounts`, which have to agree.
constexpr int items = 20;

using Text = std::array<char, 32>;

// ODBC takes its text as a pointer to non-const characters, hence the reference to a string that
// may be changed.
SQLCHAR* sql_text(std::string& text) {
    return reinterpret_cast<SQLCHAR*>(text.data());
}

/// Its parameters are bound once, to variables that change between runs.
class BareStatement {
public:
    BareStatement(const odbc::Handle& connection, std::string sql)
        : handle_(SQL_HANDLE_STMT, &connection) {
        handle_.check(SQLPrepare(handle_.get(), sql_text(sql), SQL_NTS));
    }

    // ODBC keeps the address and reads the value at each run. The variable must therefore stay
    // where it is for as long as the statement is run.
    void bind(Text& text) { bind(SQL_C_CHAR, SQL_VARCHAR, text.data(), text.size()); }
    void bind(SQLBIGINT& number) { bind(SQL_C_SBIGINT, SQL_BIGINT, &number, 0); }
    void run() { handle_.check(SQLExecute(handle_.get())); }

private:
    void bind(SQLSMALLINT c_type, SQLSMALLINT sql_type, void* value, std::size_t size) {
        // Parameters are numbered from 1, so the calls of `bind` must follow the order of the
        // question marks. Without a length indicator, text is read up to its terminating zero.
        handle_.check(SQLBindParameter(handle_.get(), ++bound_, SQL_PARAM_INPUT, c_type, sql_type,
                                       size, 0, value, static_cast<SQLLEN>(size), nullptr));
    }

    odbc::Handle handle_;
    SQLUSMALLINT bound_ = 0;
};

// Has 22 question marks: number, name and the twenty items.
std::string wage_row_insert() {
    std::string columns = "bh, gzbh, bmmc, empbh, empname";
    std::string values = "'202403', '普通工资', '一车间', ?, ?";
    for (int item = 1; item <= items; ++item) {
        columns += ", gz" + std::to_string(item);
        values += ", ?";
    }
    return "INSERT INTO wage_sheet (" + columns + ") VALUES (" + values + ")";
}

void write_month(const odbc::Handle& connection, int staff) {
    Text number{};
    Text name{};
    std::array<SQLBIGINT, items> amounts{};

    BareStatement wage_row(connection, wage_row_insert());
    wage_row.bind(number);
    wage_row.bind(name);
    for (SQLBIGINT& amount : amounts)
        wage_row.bind(amount);

    BareStatement posting(
        connection,
        "INSERT INTO payout_doc (types, rq, empname, ywy, bh, gzbh, khmc, ready_money) VALUES "
        "('工资入账', '2024-04-02 10:00:00', '一车间', '系统管理员', '202403', '普通工资', ?, ?)");
    // `name` and the last amount serve both statements, so a posting cannot differ from its wage
    // row.
    posting.bind(name);
    posting.bind(amounts.back());

    for (int employee = 1; employee <= staff; ++employee) {
        std::snprintf(number.data(), number.size(), "%d", 100'000 + employee);
        std::snprintf(name.data(), name.size(), "职工%d", employee);
        // All twenty items are alike, 300001 for the first employee, which also satisfies the
        // lower bounds that the check of the stored month sets on gz3 and gz4.
        amounts.fill(300'000 + employee);
        wage_row.run();
        posting.run();
    }
    // Autocommit is off, so without this the rows would not be kept.
    connection.check(SQLEndTran(SQL_HANDLE_DBC, connection.get(), SQL_COMMIT));
}

} // namespace

double write_month_with_bare_odbc(int staff) {
    const odbc::Handle environment(SQL_HANDLE_ENV, nullptr);
    const odbc::Handle connection(SQL_HANDLE_DBC, &environment);
    std::string source = "velquist";
    connection.check(
        SQLConnect(connection.get(), sql_text(source), SQL_NTS, nullptr, 0, nullptr, 0));
    // The null pointer stands for the value 0, which is SQL_AUTOCOMMIT_OFF.
    connection.check(SQLSetConnectAttr(connection.get(), SQL_ATTR_AUTOCOMMIT, nullptr, 0));
    const double time = seconds([&] { write_month(connection, staff); });
    SQLDisconnect(connection.get());
    return time;
}

} // namespace velquist::bench
