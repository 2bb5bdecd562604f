#include "finance/application.h"
#include "runtime/platform/files.h"
#include "tests/support/gui/app_test.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;

class Start : private TestInstallation, public GuiTest {
protected:
    /// The reason that the operator is given.
    std::string failed_start() {
        EXPECT_FALSE(finance::Application().open_event());
        EXPECT_TRUE(WindowRegistry::instance().open_windows().empty());
        const MessageBox box = take_boxes().at(0);
        EXPECT_EQ(box.title, "不能连接数据库");
        EXPECT_NE(box.text, "");
        return box.text + box.detail;
    }

    const Installation installation = current_installation();
};

TEST_F(Start, OpensTheLoginAndDisconnectsAtTheEnd) {
    {
        finance::Application finance;
        EXPECT_TRUE(finance.open_event());
        EXPECT_EQ(drive(windows::w_login).text("ddlb_2"), "系统管理员");
    }
    EXPECT_FALSE(sqlca.is_connected());
    EXPECT_FALSE(fs::exists(installation.backup_file()));
}

TEST_F(Start, WithoutItsDataSourceBacksUpTheFileAndKeepsThePasswordSecret) {
    SKIP_ON_POSTGRESQL();
    const ScopedSetting password("VELQUIST_DB_PASSWORD", "s3cret;DSN=x");
    write_file(installation.odbc_ini(), "");
    write_file(installation.backup_file(), "older");
    EXPECT_THAT(failed_start(), testing::Not(testing::HasSubstr("s3cret")));
    EXPECT_TRUE(read_file(installation.backup_file()) == read_file(installation.database_file()));
}

TEST_F(Start, ADamagedOrMissingFileNeverReplacesTheBackup) {
    SKIP_ON_POSTGRESQL();
    const fs::path file = installation.database_file();
    write_file(installation.backup_file(), "the only good copy");
    const Handler mishaps[] = {[&] { fs::resize_file(file, fs::file_size(file) / 2); },
                               [&] { fs::resize_file(file, 0); }, [&] { fs::remove(file); }};
    for (const Handler& mishap : mishaps) {
        mishap();
        failed_start();
        EXPECT_EQ(read_file(installation.backup_file()), "the only good copy");
    }
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace velquist::test
