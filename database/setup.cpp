#include "database/setup.h"

#include "database/installation.h"
#include "database/schema.h"
#include "runtime/platform/files.h"

#include <sys/stat.h>

namespace velquist {

namespace fs = std::filesystem;

namespace {

/// While it lives, what is created is the owner's alone from its first moment.
class OwnerOnly {
public:
    OwnerOnly() = default;
    ~OwnerOnly() { umask(earlier_); }
    OwnerOnly(const OwnerOnly&) = delete;
    OwnerOnly& operator=(const OwnerOnly&) = delete;

private:
    mode_t earlier_ = umask(S_IRWXG | S_IRWXO);
};

bool is_there(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

bool create_folders(const Installation& installation) {
    std::error_code error;
    // A folder that was made for us is ours to close; one that holds other things is not.
    if (fs::is_empty(installation.folder, error))
        fs::permissions(installation.folder, fs::perms::owner_all, error);
    const bool created = fs::create_directories(installation.backup_folder(), error);
    if (error)
        throw FileError(installation.backup_folder(), error.value());
    return created;
}

std::string data_source_text(const Installation& installation) {
    return "[" + installation.data_source.name + R"(]
Driver = SQLite3
Database = )" +
           installation.database_file().string() + R"(
NoCreat = 1
SyncPragma = FULL
FKSupport = 1
Timeout = 2500

# To share one payroll between several machines, put these lines in the place of those above,
# set VELQUIST_DB_USER and VELQUIST_DB_PASSWORD, and run velquist-setup again. The last three
# let this machine notice within half a minute a server that has gone away.
#
# Driver = PostgreSQL ANSI
# Servername = 192.168.1.10
# Port = 5432
# Database = velquist
# Protocol = 7.4-1
# CommLog = 0
# KeepaliveTime = 10
# KeepaliveInterval = 5
# pqopt = keepalives_count=3 tcp_user_timeout=25000
)";
}

/// Whether the data sources have been defined. The driver manager leaves an empty file where it
/// looked for one that was not there, which defines nothing.
bool has_definitions(const fs::path& file) {
    std::error_code unknown;
    return is_there(file) && fs::file_size(file, unknown) != 0;
}

/// The definition comes last, as the mark of an installation that has been completed.
bool create_file_data_source(const Installation& installation) {
    if (has_definitions(installation.odbc_ini()))
        return false;
    if (!is_there(installation.database_file())) {
        replace_file(installation.database_file(), [](const fs::path& draft) {
            Connection connection;
            connection.connect_to_file(draft.native());
            create_schema(connection);
        });
    }
    write_file(installation.odbc_ini(), data_source_text(installation));
    return true;
}

bool create_tables_on_server() {
    Connection connection;
    connect_data_source(connection);
    if (has_schema(connection))
        return false;
    if (connection.dbms() == Dbms::Sqlite)
        throw SqlError("数据库文件是空的", SqlFailure::Damaged);
    create_schema(connection);
    return true;
}

} // namespace

bool set_up_installation() {
    const auto installation = current_installation();
    const OwnerOnly private_files;
    bool changed = create_folders(installation);
    changed |= create_file_data_source(installation);
    changed |= create_tables_on_server();
    return changed;
}

} // namespace velquist
