#pragma once

#include "runtime/core/error.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velquist {

/// A file could not be read or written. The text gives the system's reason in the operator's
/// words, then the file: "没有写入该文件夹的权限: /home/会计/三月.xls".
class FileError : public RuntimeError {
public:
    /// What the reason is about: the file itself, or the folder that was to take it.
    enum class Place { File, Folder };

    /// `error_number` is an `errno`.
    FileError(const std::filesystem::path& file, int error_number, Place place = Place::File);

    int error_number() const { return error_number_; }
    Place place() const { return place_; }
    /// Whether the system said that the disk, or this user's share of it, is full.
    bool is_disk_full() const;

private:
    int error_number_;
    Place place_;
};

/// Lets `write` fill an empty draft beside `target`, and puts that in its place only once it is
/// complete and on the disk. If anything throws, `target` is as it was and the draft is gone.
/// An existing target keeps its permissions, and its folder is never created.
void replace_file(const std::filesystem::path& target,
                  const std::function<void(const std::filesystem::path& draft)>& write);

/// Throws `FileError` unless `target` names a file that this user may create or replace. It tries
/// the folder with an empty draft of its own, which is gone afterwards; `target` is not touched.
void check_replaceable(const std::filesystem::path& target);

/// `replace_file` with these bytes.
void write_file(const std::filesystem::path& target, std::string_view bytes);

std::string read_file(const std::filesystem::path& file);

/// Overwrites `target` in place; see `replace_file` for one that must never be half written.
void copy_bytes(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace velquist
