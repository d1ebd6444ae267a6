/*
 * Creates a uniquely named folder on construction and deletes its whole tree on destruction. The
 * constructor takes the parent from Root and stores the finished path, which the destructor hands
 * to RemoveTree.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

namespace {

std::string Root(TempFolder::Place place)
{
    if (place == TempFolder::Place::InMemory) {
        if (const char* chosen = std::getenv("BRV_SCRATCH_DIR"); chosen && *chosen)
            return chosen;
        if (::access("/dev/shm", W_OK | X_OK) == 0)
            return "/dev/shm";
    }
    return std::filesystem::temp_directory_path().string();
}

// Empties and removes a folder tree, making read-only folders writable first.
void RemoveTree(const std::string& path)
{
    // Collects file system errors that would otherwise be thrown, since this runs inside a
    // destructor.
    std::error_code error;
    // A folder made read-only by a test could not be emptied otherwise.
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Must come before the increment, which opens the folder just visited. Links are skipped
        // because chmod would follow them out of the tree.
        if (it->is_directory(error) && !it->is_symlink(error))
            ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(path.c_str(), 0700);
    std::filesystem::remove_all(path, error);
}

}  // namespace

TempFolder::TempFolder(Place place, const std::string& prefix)
{
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    std::string pattern = Root(place) + "/" + prefix + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder " + pattern + ": " + std::strerror(errno));
    Folder = pattern + "/";
}

TempFolder::~TempFolder()
{
    RemoveTree(Folder);
}

}  // namespace test
