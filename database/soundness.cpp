/*
 * Looks for the tables first and then, for SQLite alone, has the engine check the file. The order
 * matters, since an empty file passes the engine's check.
 */
#include "database/soundness.h"

#include "database/schema.h"

namespace velquist {

void require_sound(Connection& connection, Scrutiny scrutiny) {
    if (!has_schema(connection))
        throw SqlError("数据库中没有本系统的数据表", SqlFailure::Damaged);
    if (connection.dbms() != Dbms::Sqlite)
        return;
    // The argument 1 ends the check at the first problem, whose text becomes the error; a sound
    // file answers "ok".
    const auto* const check =
        scrutiny == Scrutiny::Quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)";
    std::string verdict;
    if (!connection.select_into(check, {}, verdict) || verdict != "ok")
        throw SqlError(verdict, SqlFailure::Damaged);
}

} // namespace velquist
