#pragma once

#include "runtime/platform/files.h"

#include <memory>

/// Writing an OLE compound file, the container of a spreadsheet. Every failure throws `FileError`.
namespace velquist {

/// A sink of libgsf, whose headers stay out of this one.
class CompoundOutput;

/// A stream in the root of a `Storage`, written from front to back.
class Stream {
public:
    ~Stream();

    void write_stream(std::string_view bytes);
    void close_stream();

private:
    friend class Storage;
    explicit Stream(std::unique_ptr<CompoundOutput> output);

    std::unique_ptr<CompoundOutput> output_;
};

/// The file is put together in memory; nothing reaches the disk before `close_storage`.
class Storage {
public:
    /// Throws if `path` cannot be written.
    explicit Storage(const std::filesystem::path& path);
    ~Storage();

    /// One stream is open at a time, and none outlives the storage.
    Stream open_stream(const std::string& name);
    /// Saves the file as `replace_file` does: whole, or not at all.
    void close_storage();

private:
    std::filesystem::path path_;
    std::unique_ptr<CompoundOutput> memory_;
    std::unique_ptr<CompoundOutput> root_;
};

} // namespace velquist
