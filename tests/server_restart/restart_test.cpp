#include "tests/support/database/server.h"
#include "tests/wages/wage_test.h"

namespace velquist::test {
namespace {

using ::testing::StartsWith;

/// Stops the server, and starts it again at the latest when it goes, whatever the test found.
class StoppedServer {
public:
    StoppedServer() { server::stop(); }
    ~StoppedServer() {
        if (stopped_)
            server::start();
    }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

    void start() {
        server::start();
        stopped_ = false;
    }

private:
    bool stopped_ = true;
};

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

    const std::vector<std::string> columns{"empname", "gz2", "gz20"};
    const Rows typed{"张伟|250|250", "李娜|0|0", "王'𠮷~|0|0"};
};

const std::string link_broken = "与数据库服务器的连接断开了，这一步没有完成";
const std::string server_away = "目前连接不上数据库服务器，这次没有保存任何数据，"
                                "窗口中录入的内容都还在。请稍后再试，下次操作时会重新连接。";

TEST_F(ServerRestart, BetweenTheLoadAndTheSaveCostsOneTry) {
    StoppedServer().start();
    expect_failed_save(link_broken);
    expect_stored();
}

TEST_F(ServerRestart, WhileTheServerIsDownEachSaveSaysSoAndTheFirstAfterItStores) {
    StoppedServer stopped;
    expect_failed_save(link_broken);
    expect_failed_save(server_away);
    expect_failed_save(server_away);
    stopped.start();
    expect_stored();
}

} // namespace
} // namespace velquist::test
