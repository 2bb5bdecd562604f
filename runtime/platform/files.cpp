#include "runtime/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

namespace velquist {

namespace fs = std::filesystem;

namespace {

using Place = FileError::Place;

bool is_disk_full(int error_number) {
    // A file larger than the process may write meets a quota as surely as a full disk does.
    return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG;
}

std::string reason(int error_number, Place place) {
    if (is_disk_full(error_number))
        return "磁盘空间不足";
    const bool in_folder = place == Place::Folder;
    switch (error_number) {
    case ENOENT:
    case ENOTDIR:
        return in_folder ? "文件夹不存在" : "文件或文件夹不存在";
    case EACCES:
    case EPERM:
        return in_folder ? "没有写入该文件夹的权限" : "没有访问权限";
    case EROFS:
        return "磁盘只能读取,不能写入";
    case EBUSY:
    case ETXTBSY:
        return "文件正被其它程序使用";
    case EISDIR:
        return "这是一个文件夹";
    case EINVAL:
        return "文件名无效";
    case ENAMETOOLONG:
        return "文件名太长";
    case EIO:
        return "磁盘读写出错";
    case ENOMEM:
        return "内存不足";
    default:
        // The system's own text is English, which the operator may not read.
        return "系统错误 " + std::to_string(error_number);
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

/// The file behind `target`, through any link. `target` names it in an error.
fs::path resolved(const fs::path& target) {
    std::error_code error;
    auto place = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error)
        throw FileError(target, error.value());
    return place;
}

/// An empty file beside `place`. A failure is the folder's, and names `target`.
fs::path create_draft(const fs::path& place, const fs::path& target) {
    auto draft = place.parent_path() / (".draft-" + std::to_string(std::random_device()()));
    try {
        const File created(draft, O_WRONLY | O_CREAT | O_EXCL);
    } catch (const FileError& failure) {
        throw FileError(target, failure.error_number(), Place::Folder);
    }
    if (struct stat earlier{}; stat(place.c_str(), &earlier) == 0)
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

FileError::FileError(const fs::path& file, int error_number, Place place)
    : RuntimeError(reason(error_number, place) + ": " + file.string()),
      error_number_(error_number),
      place_(place) {}

bool FileError::is_disk_full() const {
    return velquist::is_disk_full(error_number_);
}

void replace_file(const fs::path& target, const std::function<void(const fs::path&)>& write) {
    // Through a link, it is the file behind it that gets replaced.
    const auto place = resolved(target);
    if (access(place.c_str(), W_OK) != 0 && errno != ENOENT)
        throw FileError(target, errno);

    const auto draft = create_draft(place, target);
    std::error_code error;
    try {
        write(draft);
        File(draft, O_RDONLY).sync();
        if (std::rename(draft.c_str(), place.c_str()) != 0)
            throw FileError(draft, errno, Place::Folder);
    } catch (const FileError& failure) {
        fs::remove(draft, error);
        // The draft's name would mean nothing to the operator.
        throw FileError(target, failure.error_number(), failure.place());
    } catch (...) {
        fs::remove(draft, error);
        throw;
    }
    sync_folder(place.parent_path());
}

void check_replaceable(const fs::path& target) {
    if (target.empty())
        throw FileError(target, ENOENT);
    const auto place = resolved(target);
    std::error_code error;
    const auto status = fs::status(place, error);
    if (fs::is_directory(status))
        throw FileError(target, EISDIR);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw FileError(target, EINVAL);
    if (fs::exists(status) && access(place.c_str(), W_OK) != 0)
        throw FileError(target, errno);
    // Only a file made there shows whether the folder takes one: rights, read-only disks and the
    // identity the process writes under all have their say, and none of them asks the same.
    fs::remove(create_draft(place, target), error);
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
