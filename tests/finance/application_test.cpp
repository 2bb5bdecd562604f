#include "finance/application.h"
#include "runtime/platform/files.h"
#include "runtime/ui/gui.h"
#include "runtime/ui/qt_text.h"
#include "tests/support/gui/app_test.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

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

/// Starts on an installation whose odbc.ini defines another data source only, and ends the
/// process: successfully if the operator is told where the definition should be, with the driver's
/// words as the detail. Leaves the message in `screens/start_without_data_source.png`.
[[noreturn]] void start_without_data_source() {
    const TemporaryFolder parent;
    const ScopedSetting home("VELQUIST_HOME", parent.path() / "工资管理");
    const fs::path definitions = current_installation().odbc_ini();
    fs::create_directories(definitions.parent_path());
    write_file(definitions, "[工资]\nDriver = SQLite3\nDatabase = velquist.db\n");
    std::vector<MessageBox> boxes;
    const auto told = message_box_seam.replace([&](const MessageBox& box) {
        boxes.push_back(box);
        return 1;
    });
    const bool opened = finance::Application().open_event();
    const std::string text = "找不到数据源 velquist。它应当定义在本系统的文件\n" +
                             definitions.string() + "\n中，请检查其中的 [velquist] 一节。";
    const bool right = !opened && boxes.size() == 1 && boxes[0].title == "不能连接数据库" &&
                       boxes[0].text == text &&
                       boxes[0].detail.find("Data source name not found") != std::string::npos;
    for (const MessageBox& box : boxes) {
        std::cerr << box.title << '\n' << box.text << '\n' << box.detail << '\n';
        QTimer::singleShot(0, [] {
            QWidget* const shown = QApplication::activeModalWidget();
            shown->grab().save(
                to_qt(artifact_path("screens/start_without_data_source.png").string()));
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        show_message_box(box);
    }
    std::exit(right ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// The driver manager remembers for a while what it has read of a data source, and any test
/// before would have read this one: so the start runs in a process of its own.
TEST(StartWithoutDataSource, SaysWhereItShouldBeDefined) {
    SKIP_ON_POSTGRESQL();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(start_without_data_source(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace velquist::test
