/*
 * Resolves paths under the source and build folders and looks after temporary ones.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <system_error>

namespace velquist::test {

namespace fs = std::filesystem;

fs::path source_path(const fs::path& relative) {
    return SOURCE_FOLDER / relative;
}

fs::path program_path(const std::string& name) {
    return fs::path(BUILD_FOLDER) / "bin" / name;
}

fs::path artifact_path(const fs::path& relative) {
    auto path = fs::path(BUILD_FOLDER) / "artifacts" / relative;
    fs::create_directories(path.parent_path());
    return path;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp() overwrites the six X's in place, so it needs a writable string, and the pattern
    // holds the real name only after the call.
    auto pattern = (fs::temp_directory_path() / "velquist-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all() reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace velquist::test
