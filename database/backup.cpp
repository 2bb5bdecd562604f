#include "database/backup.h"

#include "database/installation.h"
#include "database/soundness.h"
#include "runtime/platform/files.h"
#include "runtime/sql/transaction.h"

#include <sys/stat.h>

namespace velquist {

namespace fs = std::filesystem;

namespace {

void copy_while_locked(Connection& connection, const fs::path& draft) {
    // Taking the lock also undoes what a crashed program has left half written.
    const Transaction no_other_writer(connection);
    std::string file;
    connection.open_cursor("SELECT file FROM pragma_database_list WHERE name = 'main'").fetch(file);
    copy_bytes(file, draft);
}

void replace_backup(Connection& connection) {
    replace_file(current_installation().backup_file(), [&](const fs::path& draft) {
        chmod(draft.c_str(), S_IRUSR | S_IWUSR);
        copy_while_locked(connection, draft);
        Connection copy;
        copy.connect_to_file(draft.native());
        require_sound(copy, Scrutiny::Thorough);
    });
}

} // namespace

BackupOutcome back_up_database() {
    if (sqlca.dbms() != Dbms::Sqlite)
        return BackupOutcome::LeftToTheServer;
    replace_backup(sqlca);
    return BackupOutcome::Copied;
}

void rescue_database_file() {
    try {
        Connection file;
        file.connect_to_file(current_installation().database_file().native());
        replace_backup(file);
    } catch (const RuntimeError&) {
        // The earlier copy stays, and the operator is about to learn what matters more.
    }
}

} // namespace velquist
