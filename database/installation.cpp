/*
 * Reads the settings from the environment and opens connections with them. Nothing is kept between
 * calls, so a changed variable counts from the next call on. `connect_database` goes through
 * `connect_data_source` and hands it the checks and the scratch tables as the set-up step.
 */
#include "database/installation.h"

#include "database/schema.h"
#include "database/soundness.h"

#include <cstdlib>
#include <utility>

namespace velquist {

namespace fs = std::filesystem;

namespace {

std::string setting(const char* name, const std::string& fallback = "") {
    const char* const value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value != nullptr && *value != '\0' ? value : fallback;
}

} // namespace

Installation current_installation() {
    const auto data_home = setting("XDG_DATA_HOME", setting("HOME", ".") + "/.local/share");
    // With HOME=/home/a and neither VELQUIST_HOME nor XDG_DATA_HOME set, this gives
    // /home/a/.local/share/velquist. Without HOME the path starts at ".", which `absolute`
    // resolves against the working directory.
    return {.folder = fs::absolute(setting("VELQUIST_HOME", data_home + "/velquist")),
            .data_source = {.name = "velquist",
                            .user = setting("VELQUIST_DB_USER", "admin"),
                            .password = setting("VELQUIST_DB_PASSWORD")},
            .web_page = setting("VELQUIST_WEB_PAGE")};
}

void connect_data_source(Connection& connection, Connection::SetUp set_up) {
    const auto installation = current_installation();
    // The driver manager and the drivers each look the data source up by themselves.
    setenv("ODBCINI", installation.odbc_ini().c_str(), 1);
    connection.connect(installation.data_source, std::move(set_up));
}

std::string explain_connect_failure(const SqlError& error) {
    if (error.failure() != SqlFailure::NoDataSource)
        return error.explanation();
    const auto installation = current_installation();
    const std::string& name = installation.data_source.name;
    // The driver manager leaves an empty file where it found none.
    return "找不到数据源 " + name + "。它应当定义在本系统的文件\n" +
           installation.odbc_ini().string() + "\n中，请检查其中的 [" + name + "] 一节。";
}

void connect_database(Connection& connection) {
    connect_data_source(connection, [](Connection& opened) {
        // The check throws on a bad database, so it comes before anything is created there.
        require_sound(opened, Scrutiny::Quick);
        create_work_tables(opened);
    });
}

} // namespace velquist
