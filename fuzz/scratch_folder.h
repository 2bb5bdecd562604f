#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace velquist::fuzz {

/// A folder of this process's own for the files that a target writes, removed at exit.
inline const std::filesystem::path& scratch_folder() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("velquist-fuzz-" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

} // namespace velquist::fuzz
