#pragma once
// Whole-file reads and writes for the reliability checks. These go straight
// to the system, not through the file layer, so they neither count towards
// nor trip over its fault seam.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

using Bytes = std::vector<uint8_t>;

// Creates or truncates path and writes bytes; throws std::runtime_error when
// the system refuses.
void WriteBytes(const std::string& path, const Bytes& bytes);
// The whole file, or nothing when it cannot be opened.
std::optional<Bytes> ReadBytes(const std::string& path);
// The names in a folder, sorted; dot files are left out.
std::vector<std::string> ListFolder(const std::string& path);

}  // namespace reliability
