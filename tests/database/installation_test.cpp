/*
 * Exercises setting up, connecting to and backing up an installation. Some tests point
 * VELQUIST_HOME at a temporary folder and run the real setup program; the others start from the
 * installation of DatabaseTest with one department added. Many compare fingerprints of the files,
 * or the stored state, before and after a step that must change nothing. What concerns the SQLite
 * file is skipped or expected to differ on PostgreSQL.
 */
#include "database/backup.h"
#include "database/setup.h"
#include "runtime/platform/files.h"
#include "tests/support/database/test_database.h"
#include "tests/support/full_disk.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

bool run_setup_program() {
    return std::system(("'" + program_path("velquist-setup").string() + "'").c_str()) == 0;
}

// Maps each entry below the folder to a hash of its content, and folders to 0, so an added, a
// missing and a changed file all make two maps differ. Maps are comparable within one run, since
// std::hash promises no more.
std::map<fs::path, std::size_t> fingerprints(const fs::path& folder) {
    std::map<fs::path, std::size_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry] = entry.is_directory() ? 0 : std::hash<std::string>()(read_file(entry));
    return files;
}

TEST(Setup, InstallsPrivatelyInAnyFolderAndThenChangesNothing) {
    SKIP_ON_POSTGRESQL();
    const TemporaryFolder parent;
    // Several of these characters mean something in a URI: %41 would decode to A, and # or ? would
    // end the path.
    const auto folder = parent.path() / "财务部" / "工资 100%41;#?=[a]";
    const ScopedSetting home("VELQUIST_HOME", folder);
    fs::create_directories(folder);

    ASSERT_TRUE(run_setup_program());

    const auto installed = fingerprints(folder);
    EXPECT_EQ(installed.size(), 3);
    for (const auto* name : {".", "数据备份", "odbc.ini", "velquist.db"})
        EXPECT_EQ(fs::status(folder / name).permissions() & ~fs::perms::owner_all, fs::perms::none);

    // The second run and the connection, still open at the comparison, must leave no trace:
    // neither more than the 40 seeded items nor another file beside the database.
    EXPECT_TRUE(run_setup_program());
    Connection connection;
    connect_database(connection);
    EXPECT_EQ(connection.select_count("SELECT COUNT(*) FROM wage_item"), 40);
    EXPECT_EQ(fingerprints(folder), installed);
}

TEST(Setup, DefinesTheDataSourceInTheEmptyFileThatAFailedStartLeaves) {
    SKIP_ON_POSTGRESQL();
    const TemporaryFolder parent;
    const ScopedSetting home("VELQUIST_HOME", parent.path() / "工资");
    const fs::path definitions = current_installation().odbc_ini();
    fs::create_directories(definitions.parent_path());
    write_file(definitions, "");

    ASSERT_TRUE(run_setup_program());
    EXPECT_THAT(read_file(definitions), HasSubstr("[velquist]\nDriver = SQLite3\n"));
    EXPECT_TRUE(run_setup_program());
}

class Installed : public DatabaseTest {
protected:
    Installed() { run_sql("INSERT INTO department (bmmc) VALUES ('一车间')"); }

    const Installation installation = current_installation();
};

TEST_F(Installed, ARepeatedSetupKeepsTheData) {
    const auto before = stored_state();
    // False means that there was nothing to do, true that the missing data source file had to be
    // written again.
    EXPECT_FALSE(set_up_installation());
    if (!on_postgresql()) {
        fs::remove(installation.odbc_ini());
        EXPECT_TRUE(set_up_installation());
    }
    connect_database();
    EXPECT_EQ(stored_state(), before);
}

// In an ODBC connection string, the brace and semicolon could end the password and start a
// Database entry of its own. Finding the department shows that the real file was opened and not
// the decoy.
TEST_F(Installed, ThePasswordCannotRedirectTheConnectionAndIsNeverShown) {
    const auto decoy = installation.folder / "decoy";
    const ScopedSetting password("VELQUIST_DB_PASSWORD",
                                 "secret};Database=" + decoy.string() + ";");
    if (on_postgresql()) {
        EXPECT_THAT([] { connect_database(); }, ThrowsMessage<SqlError>(Not(HasSubstr("secret"))));
    } else {
        connect_database();
        EXPECT_EQ(rows_of("SELECT bmmc FROM department"), Rows{"一车间"});
    }
}

TEST_F(Installed, TheBackupIsAPrivateCopyOfTheFile) {
    if (on_postgresql()) {
        EXPECT_EQ(back_up_database(), BackupOutcome::LeftToTheServer);
        EXPECT_TRUE(fs::is_empty(installation.backup_folder()));
        return;
    }
    const auto is_up_to_date = [&] {
        return read_file(installation.backup_file()) == read_file(installation.database_file());
    };
    EXPECT_EQ(back_up_database(), BackupOutcome::Copied);
    EXPECT_TRUE(is_up_to_date());
    EXPECT_EQ(fs::status(installation.backup_file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The deletion makes the backup out of date. With the connection closed and the data source
    // file gone, the rescue still has to copy the database; without a backup folder it creates
    // nothing.
    run_sql("DELETE FROM department");
    sqlca.disconnect();
    fs::remove(installation.odbc_ini());
    rescue_database_file();
    EXPECT_TRUE(is_up_to_date());

    fs::remove_all(installation.backup_folder());
    rescue_database_file();
    EXPECT_FALSE(fs::exists(installation.backup_folder()));
}

TEST_F(Installed, ABackupThatCannotBeCompletedKeepsTheEarlierOne) {
    SKIP_ON_POSTGRESQL();
    back_up_database();
    const auto earlier = fingerprints(installation.backup_folder());
    // Now the database differs from its backup, so an overwritten backup would show in the
    // fingerprints.
    run_sql("DELETE FROM department");
    {
        const FullDisk disk(10'000);
        EXPECT_THROW(back_up_database(), FileError);
    }
    Connection other;
    connect_database(other);
    const Transaction others_save(other);
    EXPECT_THROW(back_up_database(), SqlError);

    EXPECT_EQ(fingerprints(installation.backup_folder()), earlier);
}

// Each accident removes the file or writes it anew from sound, so their order does not matter. The
// bad page replaces bytes 4096 to 8191 but keeps the file's start and length, which the setup
// program accepts and connecting does not. The fingerprints are taken after the accident, so they
// would also show a lost file recreated or the good backup overwritten.
TEST_F(Installed, ALostOrDamagedFileIsRefusedAndNeitherRecreatedNorBackedUp) {
    SKIP_ON_POSTGRESQL();
    back_up_database();
    sqlca.disconnect();
    const auto file = installation.database_file();
    const auto sound = read_file(file);
    const std::map<std::string, std::function<void()>> accidents = {
        {"lost", [&] { fs::remove(file); }},
        {"emptied", [&] { write_file(file, ""); }},
        {"overwritten", [&] { write_file(file, std::string(sound.size(), 'x')); }},
        {"cut short", [&] { write_file(file, sound.substr(0, sound.size() / 2)); }},
        {"one bad page",
         [&] { write_file(file, std::string(sound).replace(4096, 4096, 4096, '\xff')); }},
    };
    for (const auto& [name, accident] : accidents) {
        SCOPED_TRACE(name);
        accident();
        const auto before = fingerprints(installation.folder);

        // The set-up does not read every page.
        EXPECT_EQ(run_setup_program(), name == "one bad page");
        EXPECT_THAT([] { connect_database(); }, ThrowsMessage<SqlError>(HasSubstr("请恢复备份")));
        EXPECT_FALSE(sqlca.is_connected());
        rescue_database_file();

        EXPECT_EQ(fingerprints(installation.folder), before);
    }
}

} // namespace
} // namespace velquist::test
