#pragma once
// The floor of a save: the editor's replace-a-file protocol done by hand,
// writing bytes that are already in memory. It mirrors ReplaceFile
// (src/platform/files/replace_file.cpp) call for call; keep the two in step.
// Once per save, as the editor does while it holds the Data folder's lock:
//   the folder listed (opendir, readdir, closedir), and an unlink for each
//   temporary an interrupted save left.
// Per file, for a target that is a regular file:
//   lstat (the target), open (the temporary "<name>.saving.<suffix>":
//   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, again under a new
//   suffix if that name exists), write until every byte is written, fchown
//   and fchmod (the target's owner and mode), fsync, close, rename (over the
//   target), open (the folder), fsync (the folder), close.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace floor_save {

// Removes from folder (ending in '/') the temporaries of fileNames that an
// interrupted save left; "" or the call that failed.
std::string RemoveLeftoversByHand(const std::string& folder, const std::vector<std::string>& fileNames);

// Replaces folder/name (folder ending in '/') with bytes; "" or the call that failed.
std::string ReplaceByHand(const std::string& folder, const std::string& name, std::span<const uint8_t> bytes);

}  // namespace floor_save
