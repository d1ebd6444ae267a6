#include "platform/files/replace_file.h"

#include "platform/files/file_handles.h"
#include "platform/files/system_calls.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform::files {
namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinks = 40;

FileFailure Failed(const std::string& path, const char* call, int error)
{
    return FileFailure{path, call, error, ErrorText(error)};
}

std::string FolderOf(const std::string& path)
{
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The file that path finally names, with its status if it exists. Symbolic
// links are followed here, through the seam, so that the link stays and its
// target is replaced; a name that has gone (or a link whose target has gone)
// is not a failure: the file is written anew.
struct Target {
    std::string Path;
    bool Exists = false;
    struct stat Status {};
};

std::optional<FileFailure> Resolve(const std::string& path, Target& target)
{
    target.Path = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (sys::Lstat(target.Path.c_str(), &target.Status) != 0) {
            if (errno == ENOENT)
                return std::nullopt;
            return Failed(path, "lstat", errno);
        }
        if (!S_ISLNK(target.Status.st_mode)) {
            target.Exists = true;
            return std::nullopt;
        }
        std::string link(size_t(PATH_MAX), '\0');
        ssize_t n = sys::ReadLink(target.Path.c_str(), link.data(), link.size());
        if (n < 0)
            return Failed(path, "readlink", errno);
        if (size_t(n) >= link.size())
            return Failed(path, "readlink", ENAMETOOLONG);
        link.resize(size_t(n));
        target.Path = link.starts_with('/') ? link : FolderOf(target.Path) + "/" + link;
    }
    return Failed(path, "readlink", ELOOP);
}

}  // namespace

std::string TemporaryPathFor(const std::string& path)
{
    return path + ".saving";
}

std::optional<FileFailure> ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    Target target;
    if (auto failure = Resolve(path, target))
        return failure;
    const std::string temporary = TemporaryPathFor(target.Path);

    // A temporary file left by an interrupted save is removed first.
    if (sys::Unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Failed(path, "unlink", errno);

    int32_t handle = LCreat(temporary);
    if (handle == InvalidHandle)
        return Failed(path, "open", errno);

    auto abandon = [&](const char* call) {
        int error = errno;
        LClose(handle);
        sys::Unlink(temporary.c_str());
        return Failed(path, call, error);
    };

    // Written in pieces no larger than the stand-in's signed count.
    size_t done = 0;
    while (done < bytes.size()) {
        size_t piece = std::min<size_t>(bytes.size() - done, size_t(1) << 30);
        if (LWrite(handle, bytes.data() + done, int32_t(piece)) < 0)
            return abandon("write");
        done += piece;
    }
    // The old permissions with the owner's write bit: the read-only attribute cleared.
    if (target.Exists && sys::Fchmod(LDescriptor(handle), (target.Status.st_mode & 07777) | S_IWUSR) != 0)
        return abandon("fchmod");
    if (sys::Fsync(LDescriptor(handle)) != 0)
        return abandon("fsync");
    if (LClose(handle) != 0) {
        int error = errno;
        sys::Unlink(temporary.c_str());
        return Failed(path, "close", error);
    }
    if (sys::Rename(temporary.c_str(), target.Path.c_str()) != 0) {
        int error = errno;
        sys::Unlink(temporary.c_str());
        return Failed(path, "rename", error);
    }

    // The rename reaches the disk only with the folder's own flush.
    auto unflushed = [&](const char* call, int error) {
        FileFailure failure = Failed(path, call, error);
        failure.Replaced = true;
        return failure;
    };
    const std::string folder = FolderOf(target.Path);
    int dir = sys::Open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0)
        return unflushed("open (folder)", errno);
    if (sys::Fsync(dir) != 0) {
        int error = errno;
        sys::Close(dir);
        return unflushed("fsync (folder)", error);
    }
    // Once the folder is flushed, a failed close of it loses nothing.
    sys::Close(dir);
    return std::nullopt;
}

}  // namespace platform::files
