#pragma once
// Every operating-system call the file layer makes goes through here, so that
// a test can make the Nth of them fail with a chosen errno ("the seam").
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform::files {

struct FaultPlan {
    int64_t FailAtCall = 0;   // 1-based number of the call to fail; 0: none
    int Errno = 0;            // what the failing call reports
    bool Persistent = false;  // fail every call from FailAtCall on
};

// Arms the seam; the call counter starts again from zero.
void SetFaultPlan(const FaultPlan& plan);
void ClearFaultPlan();
// Calls made since the plan was last set (or since start).
int64_t SystemCallCount();

namespace sys {
// Thin wrappers: same arguments and results as the POSIX calls, -1 with errno
// set when the seam or the system says no.
int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Read(int fd, void* buffer, size_t size);
ssize_t Write(int fd, const void* buffer, size_t size);
int Close(int fd);
int Fsync(int fd);
int Fchmod(int fd, mode_t mode);
int Rename(const char* from, const char* to);
int Unlink(const char* path);
int Lstat(const char* path, struct stat* info);
int Stat(const char* path, struct stat* info);
ssize_t ReadLink(const char* path, char* buffer, size_t size);
int Fstat(int fd, struct stat* info);
int Fchown(int fd, uid_t owner, gid_t group);
int Flock(int fd, int operation);
// The names in a folder (without "." and ".."), read in one go: 0, or -1
// with errno set and names left empty.
int ListFolder(const char* path, std::vector<std::string>& names);
}  // namespace sys

// The system's text for an errno value.
std::string ErrorText(int error);

}  // namespace platform::files
