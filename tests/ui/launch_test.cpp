#include "runtime/platform/files.h"
#include "runtime/platform/launch.h"
#include "tests/support/database/test_database.h"

#include <QTest>

namespace velquist::test {
namespace {

TEST(Launch, PassesArgumentsAsTheyAreAndKeepsOurSettingsBack) {
    const TemporaryFolder folder;
    const ScopedSetting password("VELQUIST_DB_PASSWORD", "s3cret");
    const auto file = folder.path() / "工资 $(x); 'y'";
    ASSERT_TRUE(launch_seam(std::vector<std::string>{
        "sh", "-c", R"(echo "[$VELQUIST_DB_PASSWORD]" >"$0.new" && mv "$0.new" "$0")", file}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return exists(file); }, 20'000));
    EXPECT_EQ(read_file(file), "[]\n");

    EXPECT_FALSE(launch_seam(std::vector<std::string>{"velquist-no-such-program"}));
    EXPECT_FALSE(open_url("--help"));
}

} // namespace
} // namespace velquist::test
