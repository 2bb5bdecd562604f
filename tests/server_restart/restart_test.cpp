#include "finance/application.h"
#include "tests/support/database/server.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// Stops the server, or begins to shut it down, and starts it again at the latest when it goes,
/// whatever the test found.
class AwayServer {
public:
    enum class How { Stopped, ShuttingDown };

    explicit AwayServer(How how = How::Stopped) : shutting_down_(how == How::ShuttingDown) {
        if (shutting_down_)
            server::shut_down();
        else
            server::stop();
    }
    ~AwayServer() {
        if (away_)
            start();
    }
    AwayServer(const AwayServer&) = delete;
    AwayServer& operator=(const AwayServer&) = delete;

    void start() {
        away_ = false;
        if (shutting_down_)
            server::stop();
        server::start();
    }

private:
    bool shutting_down_;
    bool away_ = true;
};

const std::string link_broken = "与数据库服务器的连接断开了，这一步没有完成";
/// Why a connection cannot be opened again.
const std::string no_answer = "目前连接不上数据库服务器";
const std::string not_ready = "数据库服务器正在启动或关闭，暂时不能连接";
/// What follows the cause, where the step read and where it was to store.
const std::string read_not_done = "，这一步没有完成。请稍后再试，下次操作时会重新连接。";
const std::string nothing_stored =
    "，这次没有保存任何数据，窗口中录入的内容都还在。请稍后再试，下次操作时会重新连接。";

/// March has been stored, and a raise for 张伟 has been typed into it again.
class ServerRestart : public WageTest {
protected:
    void SetUp() override {
        SKIP_UNLESS_ON_POSTGRESQL();
        start("03");
        type_at("张伟", "gz2", "100");
        save();
        load("03");
        type_at("张伟", "gz2", "250\n");
    }

    /// Presses 保存 and expects it to fail with the cause that it names.
    void expect_failed_save(const std::string& cause) {
        wages.click("cb_3");
        const auto boxes = take_boxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, "保存失败!");
        EXPECT_THAT(boxes[0].detail, StartsWith(cause));
        ASSERT_TRUE(wages.is_open());
        EXPECT_EQ(shown(columns), typed);
        EXPECT_TRUE(grid().has_changes());
    }

    void expect_stored() {
        save();
        EXPECT_THAT(rows_of("SELECT empname, gz2 FROM wage_sheet ORDER BY id"),
                    ElementsAre("张伟|25000", "李娜|0", "王'𠮷~|0"));
        EXPECT_THAT(postings(),
                    ElementsAre("202403|张伟|25000", "202403|李娜|0", "202403|王'𠮷~|0"));
    }

    /// The server goes away as `how` says: each use fails, the first for the link that broke and
    /// the others for `cause`, each saying what became of its step. The first save after the server
    /// is back stores.
    void expect_each_use_to_fail_until_the_server_is_back(AwayServer::How how,
                                                          const std::string& cause) {
        AwayServer away(how);
        expect_failed_save(link_broken);
        // The wage table reads its items before its transaction begins.
        expect_failed_save(cause + read_not_done);
        try {
            sqlca.select_count("SELECT COUNT(*) FROM employee");
            ADD_FAILURE() << "read without a server";
        } catch (const SqlError& error) {
            EXPECT_EQ(error.explanation(), cause + read_not_done);
        }
        const SaveAttempt attempt =
            attempt_save([] { sqlca.execute_statement("DELETE FROM department"); });
        EXPECT_EQ(attempt.outcome, SaveOutcome::Failed);
        EXPECT_THAT(attempt.detail, StartsWith(cause + nothing_stored + '\n'));
        away.start();
        expect_stored();
    }

    const std::vector<std::string> columns{"empname", "gz2", "gz20"};
    const Rows typed{"张伟|250|250", "李娜|0|0", "王'𠮷~|0|0"};
};

TEST_F(ServerRestart, BetweenTheLoadAndTheSaveCostsOneTry) {
    AwayServer().start();
    expect_failed_save(link_broken);
    expect_stored();
}

TEST_F(ServerRestart, WhileTheServerIsDownEachUseSaysSoAndTheFirstSaveAfterItStores) {
    expect_each_use_to_fail_until_the_server_is_back(AwayServer::How::Stopped, no_answer);
}

TEST_F(ServerRestart, WhileTheServerShutsDownEachUseSaysItIsNotReadyAndTheFirstSaveAfterItStores) {
    expect_each_use_to_fail_until_the_server_is_back(AwayServer::How::ShuttingDown, not_ready);
}

/// The program starting while nothing is connected yet.
class StartUp : private TestInstallation, public GuiTest {
protected:
    void SetUp() override { SKIP_UNLESS_ON_POSTGRESQL(); }
};

TEST_F(StartUp, WhileTheServerShutsDownSaysItIsNotReady) {
    const AwayServer away(AwayServer::How::ShuttingDown);
    EXPECT_FALSE(finance::Application().open_event());
    const auto boxes = take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "不能连接数据库");
    EXPECT_EQ(boxes[0].text, not_ready + "。请稍后再试。");
    EXPECT_THAT(boxes[0].detail, HasSubstr("the database system is shutting down"));
}

} // namespace
} // namespace velquist::test
