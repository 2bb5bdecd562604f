#include "runtime/platform/files.h"
#include "tests/support/folders.h"
#include "tests/support/full_disk.h"
#include "tests/support/testing.h"

#include <gmock/gmock.h>

namespace velquist::test {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public ::testing::Test {
protected:
    ReplaceFile() { write_file(target, "earlier"); }

    auto files_in_folder() const {
        return std::distance(fs::directory_iterator(folder.path()), {});
    }

    TemporaryFolder folder;
    fs::path target = folder.path() / "工资表.xls";
};

TEST_F(ReplaceFile, KeepsThePermissionsAndFollowsALink) {
    const auto owner_only = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(target, owner_only);
    const auto link = folder.path() / "link";
    fs::create_symlink(target, link);
    const std::string bytes(200'000, '\0');

    write_file(link, bytes);

    EXPECT_TRUE(read_file(target) == bytes);
    EXPECT_EQ(fs::status(target).permissions(), owner_only);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(files_in_folder(), 2);
}

TEST_F(ReplaceFile, AFailureLeavesTheEarlierFileAndNoDraft) {
    const auto fill_disk = [&] {
        const FullDisk disk(1000);
        write_file(target, std::string(5000, 'x'));
    };
    EXPECT_THAT(fill_disk, ::testing::ThrowsMessage<FileError>("磁盘空间不足: " + target.string()));
    EXPECT_THROW(replace_file(target, [](const fs::path&) { throw RuntimeError("中断"); }),
                 RuntimeError);
    EXPECT_THROW(write_file(folder.path() / "no folder" / "file", "x"), FileError);

    EXPECT_EQ(read_file(target), "earlier");
    EXPECT_EQ(files_in_folder(), 1);
}

} // namespace
} // namespace velquist::test
