#pragma once
// The floor of a save: the editor's replace-a-file protocol done by hand,
// with the same system calls per file as the file layer makes, writing bytes
// that are already in memory. Per file:
//   lstat (target), unlink (a left-over temporary), open (the temporary:
//   O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW), write, fchmod, fsync, close,
//   rename (over the target), open (the folder), fsync (the folder), close.
// Keep it in step with src/platform/files/replace_file.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace floor_save {

// Replaces folder/name (folder ending in '/') with bytes; "" or the call that failed.
std::string ReplaceByHand(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace floor_save
