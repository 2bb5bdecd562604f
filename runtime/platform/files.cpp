#include "runtime/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace velquist {

namespace fs = std::filesystem;

namespace {

std::string reason(int error_number) {
    switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "磁盘空间不足";
    case ENOENT:
    case ENOTDIR:
        return "文件或文件夹不存在";
    case EACCES:
    case EPERM:
    case EROFS:
        return "没有访问权限";
    case EISDIR:
        return "这是一个文件夹";
    default:
        return std::strerror(error_number);
    }
}

/// An open file whose failures throw.
class File {
public:
    File(const fs::path& path, int flags)
        : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        check(descriptor_);
    }
    ~File() { close(descriptor_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    void write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(check(::write(descriptor_, bytes.data(), bytes.size())));
    }

    void read_chunks(const std::function<void(std::string_view)>& take) const {
        std::vector<char> chunk(1 << 16);
        while (const auto size = check(read(descriptor_, chunk.data(), chunk.size())))
            take({chunk.data(), size});
    }

    void sync() const { check(fsync(descriptor_)); }

private:
    std::size_t check(ssize_t result) const {
        if (result < 0)
            throw FileError(path_, errno);
        return static_cast<std::size_t>(result);
    }

    fs::path path_;
    int descriptor_;
};

fs::path create_draft(const fs::path& target) {
    auto draft = target.parent_path() / (".draft-" + std::to_string(std::random_device()()));
    const File created(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (struct stat earlier{}; stat(target.c_str(), &earlier) == 0)
        chmod(draft.c_str(), earlier.st_mode & 0777);
    return draft;
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole anyway.
void sync_folder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

FileError::FileError(const fs::path& file, int error_number)
    : RuntimeError(reason(error_number) + ": " + file.string()), error_number_(error_number) {}

void replace_file(const fs::path& target, const std::function<void(const fs::path&)>& write) {
    // Through a link, it is the file behind it that gets replaced.
    std::error_code error;
    const auto place = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error)
        throw FileError(target, error.value());
    if (access(place.c_str(), W_OK) != 0 && errno != ENOENT)
        throw FileError(target, errno);

    fs::path draft;
    try {
        draft = create_draft(place);
        write(draft);
        File(draft, O_RDONLY).sync();
        if (std::rename(draft.c_str(), place.c_str()) != 0)
            throw FileError(draft, errno);
    } catch (const FileError& failure) {
        fs::remove(draft, error);
        // The draft's name would mean nothing to the operator.
        throw FileError(target, failure.error_number());
    } catch (...) {
        fs::remove(draft, error);
        throw;
    }
    sync_folder(place.parent_path());
}

bool can_replace_file(const fs::path& target) {
    std::error_code error;
    const auto place = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error || !place.has_filename() || access(place.parent_path().c_str(), W_OK | X_OK) != 0)
        return false;
    if (access(place.c_str(), W_OK) != 0)
        return errno == ENOENT;
    return fs::is_regular_file(place, error);
}

void write_file(const fs::path& target, std::string_view bytes) {
    replace_file(target, [&](const fs::path& draft) { File(draft, O_WRONLY).write(bytes); });
}

std::string read_file(const fs::path& file) {
    std::string bytes;
    File(file, O_RDONLY).read_chunks([&](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

void copy_bytes(const fs::path& source, const fs::path& target) {
    const File original(source, O_RDONLY);
    const File copy(target, O_WRONLY | O_CREAT | O_TRUNC);
    original.read_chunks([&](std::string_view chunk) { copy.write(chunk); });
}

} // namespace velquist
