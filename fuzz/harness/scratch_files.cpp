/*
 * Makes temporary folders and does whole-file input and output with plain POSIX calls.
 * ScratchFolder picks a root, lets mkdtemp create a unique folder there and hands it to RemoveTree
 * when destroyed. Writing reports failure by throwing, reading by an empty optional, and removal
 * and listing keep quiet about a path they cannot open.
 */
#include "harness/scratch_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace reliability {
namespace {

std::string ScratchRoot()
{
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv("BRV_SCRATCH_DIR"); chosen && *chosen)
        return chosen;
    if (::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path().string();
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix)
{
    std::string pattern = ScratchRoot() + "/" + prefix + "-XXXXXX";
    // mkdtemp overwrites the six X's in pattern itself, so afterwards pattern holds the real
    // folder name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch folder " + pattern + ": " + std::strerror(errno));
    Folder = pattern + "/";
}

ScratchFolder::~ScratchFolder()
{
    RemoveTree(Folder);
}

void RemoveTree(const std::string& path)
{
    std::error_code error;
    // A folder made read-only by a test could not be emptied otherwise.
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // The iterator enters a folder only on the next increment, so its mode must change here
        // first. Links are skipped because chmod would follow them to a target outside the tree.
        if (it->is_directory(error) && !it->is_symlink(error))
            ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(path.c_str(), 0700);
    std::filesystem::remove_all(path, error);
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path + ": " + std::strerror(errno));
    size_t done = 0;
    // write may take fewer bytes than asked, so done moves on by what was really written.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // close may overwrite errno, so the cause is saved first.
            int error = errno;
            ::close(fd);
            throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
        }
        done += size_t(n);
    }
    if (::close(fd) != 0)
        throw std::runtime_error("cannot close " + path + ": " + std::strerror(errno));
}

std::optional<Bytes> ReadBytes(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    Bytes bytes;
    uint8_t block[65536];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        // A read that fails midway gives nothing rather than a partial file; an empty file gives
        // an empty Bytes.
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), block, block + n);
    }
    ::close(fd);
    return bytes;
}

std::vector<std::string> ListFolder(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with('.'))
            names.push_back(name);
    }
    // The system lists entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace reliability
