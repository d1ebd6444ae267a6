#pragma once
// Opening a file for reading only when it is a regular file. The open itself
// never blocks (a named pipe or a device would otherwise hold the program in
// the open or in the first read), and the type is checked on the open
// descriptor, after every symbolic link has been followed.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform::files {

// Why a file gave no descriptor: the call that failed with the system's
// errno, or (Errno 0) the type of a file that is not a regular file.
struct OpenFailure {
    std::string Call;  // "open" or "fstat"
    int Errno = 0;
    mode_t Type = 0;  // S_IFIFO, S_IFDIR, ... when Errno is 0

    // No such file, or a symbolic link whose target has gone.
    bool Missing() const;
    // The reason in words, e.g. "Permission denied" or
    // "it is a named pipe, not a regular file".
    std::string Reason() const;
};

// A descriptor open for reading on the regular file at path, or -1 with
// failure filled in.
int OpenRegularFile(const std::string& path, OpenFailure& failure);

// Why a file of this type is not read or replaced, e.g. "it is a named pipe,
// not a regular file".
std::string NotRegularReason(mode_t type);

// The whole regular file at path, or nothing when it is missing, is not a
// regular file, is larger than limit bytes or cannot be read.
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, size_t limit);

}  // namespace platform::files
