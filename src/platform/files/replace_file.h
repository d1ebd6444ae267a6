#pragma once
// Replacing a file so that it is always either wholly old or wholly new: the
// bytes go into a temporary file beside the target, which is flushed to disk
// and renamed over the target, and then the folder itself is flushed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::files {

struct FileFailure {
    std::string Path;    // the file that was not saved
    std::string Call;    // the system call that failed, e.g. "write"
    int Errno = 0;
    std::string Reason;  // the system's text for Errno, taken at that call
    // The rename had been done when flushing the folder failed: the file
    // holds the new contents, but a power loss could still undo the rename.
    // For every other failure the file is exactly as it was.
    bool Replaced = false;
};

// The temporary name used while Path is being replaced; a save that was cut
// short leaves at most this file behind, and the next save removes it.
std::string TemporaryPathFor(const std::string& path);

// Writes bytes to path atomically. The new file keeps the old file's
// permissions with the owner's write permission added (the read-only
// attribute cleared); a file that has gone gets the permissions of a new
// file. A symbolic link at path stays and the file it finally names is
// replaced. On failure the old file is untouched (but see Replaced) and the
// temporary file is removed again.
std::optional<FileFailure> ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace platform::files
