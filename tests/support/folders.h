#pragma once

#include <filesystem>
#include <string>

namespace velquist::test {

/// A file of the project, such as "tests/support/read_xls.py".
std::filesystem::path source_path(const std::filesystem::path& relative);
/// A built executable, such as "velquist-setup".
std::filesystem::path program_path(const std::string& name);
/// Where to leave something for a person to look at, such as "screens/w_login.png". Its folder
/// exists afterwards.
std::filesystem::path artifact_path(const std::filesystem::path& relative);

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace velquist::test
