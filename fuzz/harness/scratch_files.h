#pragma once
// Temporary folders and whole-file reads and writes for the reliability
// checks. These go straight to the system, not through the file layer, so
// they neither count towards nor trip over its fault seam.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

using Bytes = std::vector<uint8_t>;

// A fresh folder of its own (tests run in parallel), removed with everything
// in it when the object goes. It lies in memory (/dev/shm) where the machine
// has that, since the saves flush every file, else in the temporary folder;
// BRV_SCRATCH_DIR chooses another place.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "brv-reliability");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // With a trailing '/', as data::DataPath wants it.
    const std::string& Path() const { return Folder; }

private:
    std::string Folder;
};

// Empties and removes a folder tree, making read-only folders writable first.
void RemoveTree(const std::string& path);

// Creates or truncates path and writes bytes; throws std::runtime_error when
// the system refuses.
void WriteBytes(const std::string& path, const Bytes& bytes);
// The whole file, or nothing when it cannot be opened.
std::optional<Bytes> ReadBytes(const std::string& path);
// The names in a folder, sorted; dot files are left out.
std::vector<std::string> ListFolder(const std::string& path);

}  // namespace reliability
