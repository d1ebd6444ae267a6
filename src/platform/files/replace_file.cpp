#include "platform/files/replace_file.h"

#include "platform/files/file_handles.h"
#include "platform/files/system_calls.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace platform::files {
namespace {

FileFailure Failed(const std::string& path, const char* call, int error)
{
    return FileFailure{path, call, error, ErrorText(error)};
}

// The file a path finally names: a symbolic link is followed, so that the
// link stays and its target is replaced.
std::string ResolveTarget(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        auto target = std::filesystem::weakly_canonical(path, error);
        if (!error)
            return target.string();
    }
    return path;
}

std::string FolderOf(const std::string& path)
{
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::string TemporaryPathFor(const std::string& path)
{
    return path + ".saving";
}

std::optional<FileFailure> ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::string target = ResolveTarget(path);
    const std::string temporary = TemporaryPathFor(target);

    // The old file's permissions, with the read-only attribute cleared; a
    // file that has gone since it was read gets the usual new-file mode.
    struct stat old {};
    bool hadOld = true;
    if (sys::Stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return Failed(path, "stat", errno);
        hadOld = false;
    }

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
    if (hadOld && sys::Fchmod(LDescriptor(handle), (old.st_mode & 07777) | S_IWUSR) != 0)
        return abandon("fchmod");
    if (sys::Fsync(LDescriptor(handle)) != 0)
        return abandon("fsync");
    if (LClose(handle) != 0) {
        int error = errno;
        sys::Unlink(temporary.c_str());
        return Failed(path, "close", error);
    }
    if (sys::Rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        sys::Unlink(temporary.c_str());
        return Failed(path, "rename", error);
    }

    // The rename reaches the disk only with the folder's own flush.
    const std::string folder = FolderOf(target);
    int dir = sys::Open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0)
        return Failed(path, "open (folder)", errno);
    if (sys::Fsync(dir) != 0) {
        int error = errno;
        sys::Close(dir);
        return Failed(path, "fsync (folder)", error);
    }
    if (sys::Close(dir) != 0)
        return Failed(path, "close (folder)", errno);
    return std::nullopt;
}

}  // namespace platform::files
