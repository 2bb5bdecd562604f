#pragma once

#include "runtime/core/error.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velquist {

/// A file could not be read or written; the text names it and the reason.
class FileError : public RuntimeError {
public:
    /// `error_number` is an `errno`.
    FileError(const std::filesystem::path& file, int error_number);

    int error_number() const { return error_number_; }

private:
    int error_number_;
};

/// Lets `write` fill an empty draft beside `target`, and puts that in its place only once it is
/// complete and on the disk. If anything throws, `target` is as it was and the draft is gone.
/// An existing target keeps its permissions, and its folder is never created.
void replace_file(const std::filesystem::path& target,
                  const std::function<void(const std::filesystem::path& draft)>& write);

/// Whether `target` names a file that this user may create or replace. It touches nothing.
bool can_replace_file(const std::filesystem::path& target);

/// `replace_file` with these bytes.
void write_file(const std::filesystem::path& target, std::string_view bytes);

std::string read_file(const std::filesystem::path& file);

/// Overwrites `target` in place; see `replace_file` for one that must never be half written.
void copy_bytes(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace velquist
