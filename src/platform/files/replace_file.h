#pragma once
// Replacing a file so that it is always either wholly old or wholly new: the
// bytes go into a temporary file of its own beside the target, which is
// flushed to disk and renamed over the target, and then the folder itself is
// flushed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::files {

struct FileFailure {
    std::string Path;    // the file that was not saved
    std::string Call;    // the system call that failed, e.g. "write"
    int Errno = 0;       // 0 when the file is not a regular file
    std::string Reason;  // the system's text for Errno, taken at that call
    // The rename had been done when flushing the folder failed: the file
    // holds the new contents, but a power loss could still undo the rename.
    // For every other failure the file is exactly as it was.
    bool Replaced = false;
    std::string CallPath = {};  // what that call was made on: the file, its temporary file or its folder
};

// Whether name (a name in a folder, not a path) is one that a save of the
// file fileName gives its temporary file: fileName + ".saving." and a suffix
// of its own, or fileName + ".saving" as older versions of the program wrote.
bool IsTemporaryName(const std::string& name, const std::string& fileName);

// Writes bytes to path atomically, through a temporary file that is created
// exclusively under a name no other save uses. The new file keeps the old
// file's owner and group where the system allows it, and its permissions
// with the owner's write permission added (the read-only attribute cleared);
// a file that has gone gets the permissions of a new file. A symbolic link at
// path stays and the file it finally names is replaced; a target that is not
// a regular file (a folder, a named pipe, a device) is left alone and
// reported. On failure the old file is untouched (but see Replaced) and the
// temporary file is removed again.
//
// The calls, in order: lstat of path (with readlink and lstat for each link),
// open of the temporary (O_CREAT | O_EXCL, again under another name if that
// one exists), write until every byte is written, fchown and fchmod (when
// the file existed), fsync and close of the temporary, rename over the
// target, then open, fsync and close of the target's folder.
std::optional<FileFailure> ReplaceFile(const std::string& path, std::span<const uint8_t> bytes);

// Removes, in folder, the temporary files that an interrupted save of one of
// fileNames left behind. Only a caller that holds the folder's lock may call
// it: any other program could be saving into the folder. Folders and what
// cannot be removed are left; nothing is reported.
void RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& fileNames);

}  // namespace platform::files
