/*
 * Checks that a launched program gets its arguments unaltered but not our password, and that a
 * failing one is reported.
 */
#include "runtime/platform/files.h"
#include "runtime/platform/launch.h"
#include "tests/support/database/test_database.h"

#include <QTest>

#include <atomic>

namespace velquist::test {
namespace {

TEST(Launch, PassesArgumentsAsTheyAreAndKeepsOurSettingsBack) {
    const TemporaryFolder folder;
    const ScopedSetting password("VELQUIST_DB_PASSWORD", "s3cret");
    const auto file = folder.path() / "工资 $(x); 'y'";
    // The shell writes under another name and then renames, so the wait below cannot find the file
    // before its content is complete.
    ASSERT_TRUE(launch_seam(std::vector<std::string>{
        "sh", "-c", R"(echo "[$VELQUIST_DB_PASSWORD]" >"$0.new" && mv "$0.new" "$0")", file}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return exists(file); }, 20'000));
    EXPECT_EQ(read_file(file), "[]\n");

    EXPECT_FALSE(launch_seam(std::vector<std::string>{"velquist-no-such-program"}));
    EXPECT_FALSE(open_url("--help"));
}

TEST(Launch, TellsOfAProgramThatEndsInFailure) {
    std::atomic<bool> failed = false;
    const Launched program = launch_seam(std::vector<std::string>{"sh", "-c", "exit 3"});
    ASSERT_TRUE(program);
    program.on_failure([&] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed.load(); }, 20'000));

    // A callback given after the end has to run within the call itself, as nothing waits for it
    // here.
    bool told = false;
    program.on_failure([&] { told = true; });
    EXPECT_TRUE(told) << "after the end";
}

} // namespace
} // namespace velquist::test
