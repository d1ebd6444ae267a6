#pragma once
// The tests' temporary folders (the fuzz targets use them too). Standard C++
// only, so every suite can have one.
#include <string>

namespace test {

// A fresh folder of its own (tests run in parallel), removed with everything
// in it when the object goes, folders a test made read-only included.
class TempFolder {
public:
    // Temporary: in the system's temporary folder. InMemory: on /dev/shm
    // where the machine has it, for tests that flush files hundreds of times
    // (the flushes then cost nothing); BRV_SCRATCH_DIR chooses another place.
    enum class Place { Temporary, InMemory };

    // Throws std::runtime_error when the folder cannot be made.
    explicit TempFolder(Place place = Place::Temporary, const std::string& prefix = "brv-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing '/', as data::DataPath wants it.
    const std::string& Path() const { return Folder; }

private:
    std::string Folder;
};

}  // namespace test
