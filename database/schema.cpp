/*
 * Cuts the SQL scripts into single statements and runs them in order. `create_schema` and
 * `reset_to_seed` hold an outer transaction that the one in `run_script` joins, so their steps are
 * stored together or not at all. The table names are read from the script that creates the tables,
 * so a new table needs no second list.
 */
#include "database/schema.h"

#include "database/scripts.h"
#include "runtime/core/text.h"
#include "runtime/sql/transaction.h"

#include <algorithm>

namespace velquist {

namespace {

// Two dashes inside quotes are data, not a comment. A doubled quote flips the state twice and so
// changes nothing. The state starts afresh on each line, so a quoted text in a script must end on
// the line where it began.
std::string without_comment(std::string_view line) {
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\'')
            in_quotes = !in_quotes;
        else if (!in_quotes && line.substr(i).starts_with("--"))
            return std::string(line.substr(0, i));
    }
    return std::string(line);
}

std::vector<std::string> statements_of(std::string_view script) {
    auto lines = split(script, '\n');
    // Comments go while the line ends still show where they stop; after the join, a semicolon in
    // one would cut a statement in two. One inside a quoted text still would, so the scripts must
    // not contain any.
    std::ranges::transform(lines, lines.begin(), without_comment);
    auto statements = split(join(lines, " "), ';');
    std::ranges::transform(statements, statements.begin(), trim);
    std::erase(statements, "");
    return statements;
}

void run_script(Connection& connection, std::string_view script, Writes writes = Writes::Stored) {
    Transaction transaction(connection, writes);
    for (auto& statement : statements_of(script)) {
        // SQLite numbers rows by itself only in a column declared INTEGER PRIMARY KEY. The scripts
        // must spell the PostgreSQL form exactly as it stands here to be matched.
        if (connection.dbms() == Dbms::Sqlite)
            statement = replace_all(statement, "BIGSERIAL PRIMARY KEY",
                                    "INTEGER PRIMARY KEY AUTOINCREMENT");
        connection.execute_statement(statement);
    }
    transaction.commit();
}

} // namespace

std::vector<std::string> stored_tables() {
    std::vector<std::string> tables;
    for (const auto& statement : statements_of(schema_sql)) {
        // "CREATE TABLE product (" splits into CREATE, TABLE, product and the bracket, so the name
        // is piece 2. It needs a space after it, and IF NOT EXISTS would put IF in its place.
        if (statement.starts_with("CREATE TABLE "))
            tables.push_back(split(statement, ' ')[2]);
    }
    return tables;
}

bool has_schema(Connection& connection) {
    // The tables are created in one transaction, so that one stands for all.
    const auto* const count_table =
        connection.dbms() == Dbms::Sqlite
            ? "SELECT COUNT(*) FROM sqlite_master WHERE name = 'operator_account'"
            : "SELECT COUNT(to_regclass('operator_account'))";
    // `to_regclass` gives null for an unknown table and COUNT skips nulls, so a missing table
    // counts as 0 on either system.
    return connection.select_count(count_table) > 0;
}

void create_schema(Connection& connection) {
    Transaction transaction(connection);
    run_script(connection, schema_sql);
    run_script(connection, seed_sql);
    transaction.commit();
}

void create_work_tables(Connection& connection) {
    // Temporary tables are the connection's own: a copy connects while another saves.
    run_script(connection, work_tables_sql, Writes::ScratchOnly);
}

void reset_to_seed(Connection& connection) {
    Transaction transaction(connection);
    const auto tables = stored_tables();
    // Backwards, so that referring rows go before the rows they refer to and no foreign key stops
    // the deletion.
    for (auto table = tables.rbegin(); table != tables.rend(); ++table)
        connection.execute_statement("DELETE FROM " + *table);
    run_script(connection, seed_sql);
    transaction.commit();
}

} // namespace velquist
