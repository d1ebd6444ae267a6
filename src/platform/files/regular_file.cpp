/*
 * Opens a path, checks with fstat that it led to a regular file, and can read such a file whole.
 * OpenFailure carries the reason out, either as an errno or as type bits with Errno 0, and Reason
 * chooses its words by that. The caller owns a descriptor returned by OpenRegularFile and must
 * close it; on failure none is left open.
 */
#include "platform/files/regular_file.h"

#include "platform/files/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {

bool OpenFailure::Missing() const
{
    return Errno == ENOENT;
}

std::string OpenFailure::Reason() const
{
    if (Errno != 0)
        return ErrorText(Errno);
    return NotRegularReason(Type);
}

namespace {
std::string FileTypeText(mode_t type)
{
    switch (type & S_IFMT) {
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a named pipe";
    case S_IFCHR: return "a character device";
    case S_IFBLK: return "a block device";
    case S_IFSOCK: return "a socket";
    case S_IFLNK: return "a symbolic link";
    case S_IFREG: return "a regular file";
    default: return "a special file";
    }
}
}  // namespace

// Accepts a full st_mode as well as bare type bits, because FileTypeText masks off the
// permissions.
std::string NotRegularReason(mode_t type)
{
    return "it is " + FileTypeText(type) + ", not a regular file";
}

int OpenRegularFile(const std::string& path, OpenFailure& failure)
{
    failure = OpenFailure{};
    // O_NONBLOCK keeps a named pipe without a writer, or a device, from
    // holding the open; it changes nothing for a regular file. O_NOCTTY keeps
    // a terminal from becoming the program's own.
    const int fd = sys::Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        failure = OpenFailure{"open", errno, 0};
        return -1;
    }
    struct stat info {};
    if (sys::Fstat(fd, &info) != 0) {
        // Recorded before sys::Close, which may change errno.
        failure = OpenFailure{"fstat", errno, 0};
        sys::Close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        failure = OpenFailure{"fstat", 0, mode_t(info.st_mode & S_IFMT)};
        sys::Close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, size_t limit)
{
    OpenFailure failure;
    const int fd = OpenRegularFile(path, failure);
    if (fd < 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    bool ok = true;
    for (;;) {
        const size_t room = 64 * 1024;
        const size_t at = bytes.size();
        bytes.resize(at + room);
        const ssize_t n = sys::Read(fd, bytes.data() + at, room);
        // Cuts the vector back to what arrived: 70,000 bytes may come as 65,536, then 4,464, then
        // 0, which ends the loop.
        bytes.resize(at + size_t(n > 0 ? n : 0));
        // Checked after each piece, so an oversized file is given up at most 64 KiB past the
        // limit, while one of exactly limit bytes is accepted.
        if (n < 0 || bytes.size() > limit) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
    }
    sys::Close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

}  // namespace platform::files
