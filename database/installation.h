#pragma once

#include "runtime/sql/connection.h"

#include <filesystem>
#include <string>

namespace velquist {

/// The folder in which the system's fixed paths live, and the settings that go with it.
struct Installation {
    /// `VELQUIST_HOME`; by default `velquist` in the user's data folder.
    std::filesystem::path folder;
    /// `velquist`, with `VELQUIST_DB_USER` (by default `admin`) and `VELQUIST_DB_PASSWORD`.
    DataSource data_source;
    /// `VELQUIST_WEB_PAGE`; empty if there is none to open.
    std::string web_page;

    /// Defines the data source.
    std::filesystem::path odbc_ini() const { return folder / "odbc.ini"; }
    std::filesystem::path database_file() const { return folder / "velquist.db"; }
    std::filesystem::path backup_folder() const { return folder / "数据备份"; }
    std::filesystem::path backup_file() const { return backup_folder() / "velquist.db"; }
};

/// As the environment describes it now.
Installation current_installation();

/// Connects to the current installation's data source, whatever that holds.
void connect_data_source(Connection& connection, Connection::SetUp set_up = {});

/// Why the current installation could not connect, in the operator's words: for a data source
/// that the driver manager cannot find, its name and the file that should define it; otherwise the
/// error's own explanation.
std::string explain_connect_failure(const SqlError& error);

/// Connects ready for work, with the scratch tables, and so again after the connection is lost. A
/// database that is missing, damaged or without our tables is never created or mended: that throws
/// `SqlError` like any other failure to connect.
void connect_database(Connection& connection = sqlca);

} // namespace velquist
