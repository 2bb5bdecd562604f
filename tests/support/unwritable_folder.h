#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace velquist::test {

/// While it lives, this thread may look into `folder` but not write there, as an operator without
/// the right to. Root passes over permissions, so for root the thread's files are checked as the
/// user nobody's: only its file system user changes, and back again afterwards.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder)
        : folder_(std::move(folder)), earlier_(std::filesystem::status(folder_).permissions()) {
        namespace fs = std::filesystem;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        if (is_root_)
            setfsuid(nobody);
    }
    ~UnwritableFolder() {
        if (is_root_)
            setfsuid(0);
        std::filesystem::permissions(folder_, earlier_);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    /// False for a root that may not change its file system user, as in some containers.
    static bool can_hold() {
        if (geteuid() != 0)
            return true;
        setfsuid(nobody);
        return setfsuid(0) == nobody;
    }

private:
    static constexpr uid_t nobody = 65534;

    std::filesystem::path folder_;
    std::filesystem::perms earlier_;
    bool is_root_ = geteuid() == 0;
};

} // namespace velquist::test
