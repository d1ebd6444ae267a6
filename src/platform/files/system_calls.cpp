/*
 * Puts a counting check in front of the system calls. A wrapper first asks Injected, which numbers
 * the call and compares the number with the armed plan; on a hit the wrapper returns -1 with the
 * plan's errno, and the real call is skipped except in Close. Plan and Calls are shared by all
 * wrappers, so a call's number depends on every wrapper call since SetFaultPlan.
 */
#include "platform/files/system_calls.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {
FaultPlan Plan;
int64_t Calls = 0;

// Counts the call and tells whether the seam makes it fail.
bool Injected()
{
    ++Calls;
    if (Plan.FailAtCall <= 0)
        return false;
    // With FailAtCall 3 the third call fails; Persistent makes the fourth and later ones fail too,
    // including those that clean up after the failure.
    bool fail = Plan.Persistent ? Calls >= Plan.FailAtCall : Calls == Plan.FailAtCall;
    if (fail)
        errno = Plan.Errno;
    return fail;
}
}  // namespace

void SetFaultPlan(const FaultPlan& plan)
{
    Plan = plan;
    Calls = 0;
}

void ClearFaultPlan()
{
    SetFaultPlan(FaultPlan{});
}

int64_t SystemCallCount()
{
    return Calls;
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

namespace sys {
int Open(const char* path, int flags, mode_t mode)
{
    if (Injected())
        return -1;
    int fd;
    // The seam is asked before the loop, so a repeat after a signal is not counted again and an
    // injected EINTR reaches the caller.
    do
        fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t Read(int fd, void* buffer, size_t size)
{
    if (Injected())
        return -1;
    ssize_t n;
    do
        n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

ssize_t Write(int fd, const void* buffer, size_t size)
{
    if (Injected())
        return -1;
    ssize_t n;
    do
        n = ::write(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

int Close(int fd)
{
    if (Injected()) {
        // The descriptor is released all the same, as close() does on error.
        int saved = errno;
        ::close(fd);
        // The real close may have changed errno, and the caller must see the planned value.
        errno = saved;
        return -1;
    }
    // Not repeated on EINTR: on Linux the descriptor is already released, and its number may
    // belong to another file by then.
    return ::close(fd);
}

int Fsync(int fd)
{
    return Injected() ? -1 : ::fsync(fd);
}

int Fchmod(int fd, mode_t mode)
{
    return Injected() ? -1 : ::fchmod(fd, mode);
}

int Rename(const char* from, const char* to)
{
    return Injected() ? -1 : ::rename(from, to);
}

int Unlink(const char* path)
{
    return Injected() ? -1 : ::unlink(path);
}

int Lstat(const char* path, struct stat* info)
{
    return Injected() ? -1 : ::lstat(path, info);
}

int Stat(const char* path, struct stat* info)
{
    return Injected() ? -1 : ::stat(path, info);
}

ssize_t ReadLink(const char* path, char* buffer, size_t size)
{
    // readlink writes no terminating zero, and a result equal to size may be a target cut short.
    return Injected() ? -1 : ::readlink(path, buffer, size);
}

int Fstat(int fd, struct stat* info)
{
    return Injected() ? -1 : ::fstat(fd, info);
}

int Fchown(int fd, uid_t owner, gid_t group)
{
    return Injected() ? -1 : ::fchown(fd, owner, group);
}

int Flock(int fd, int operation)
{
    if (Injected())
        return -1;
    int result;
    do
        result = ::flock(fd, operation);
    while (result < 0 && errno == EINTR);
    return result;
}

int ListFolder(const char* path, std::vector<std::string>& names)
{
    names.clear();
    if (Injected())
        return -1;
    DIR* folder = ::opendir(path);
    if (!folder)
        return -1;
    // readdir returns null both at the end and on error; only errno, cleared beforehand, tells the
    // two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    const int error = errno;
    ::closedir(folder);
    if (error != 0) {
        names.clear();
        errno = error;
        return -1;
    }
    return 0;
}
}  // namespace sys

}  // namespace platform::files
