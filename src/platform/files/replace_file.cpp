#include "platform/files/replace_file.h"

#include "platform/files/regular_file.h"
#include "platform/files/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinks = 40;
// Tries at a fresh temporary name before giving up.
constexpr int MaxNameTries = 100;
constexpr char TemporaryMark[] = ".saving";

FileFailure Failed(const std::string& path, const char* call, const std::string& callPath, int error)
{
    return FileFailure{path, call, error, ErrorText(error), false, callPath};
}

std::string FolderOf(const std::string& path)
{
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The file that path finally names, with its status if it exists. Symbolic
// links are followed here, through the seam, so that the link stays and its
// target is replaced; a name that has gone (or a link whose target has gone)
// is not a failure: the file is written anew.
struct Target {
    std::string Path;
    bool Exists = false;
    struct stat Status {};
};

std::optional<FileFailure> Resolve(const std::string& path, Target& target)
{
    target.Path = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (sys::Lstat(target.Path.c_str(), &target.Status) != 0) {
            if (errno == ENOENT)
                return std::nullopt;
            return Failed(path, "lstat", target.Path, errno);
        }
        if (!S_ISLNK(target.Status.st_mode)) {
            target.Exists = true;
            if (S_ISREG(target.Status.st_mode))
                return std::nullopt;
            return FileFailure{path, "lstat", 0, NotRegularReason(target.Status.st_mode), false, target.Path};
        }
        std::string link(size_t(PATH_MAX), '\0');
        ssize_t n = sys::ReadLink(target.Path.c_str(), link.data(), link.size());
        if (n < 0)
            return Failed(path, "readlink", target.Path, errno);
        if (size_t(n) >= link.size())
            return Failed(path, "readlink", target.Path, ENAMETOOLONG);
        link.resize(size_t(n));
        target.Path = link.starts_with('/') ? link : FolderOf(target.Path) + "/" + link;
    }
    return Failed(path, "readlink", target.Path, ELOOP);
}

// A suffix that no other save is likely to draw; O_EXCL makes sure of it.
std::string RandomSuffix()
{
    static std::mt19937_64 random(std::random_device{}() ^ (uint64_t(::getpid()) << 32) ^
                                  uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = Digits[random() % 36];
    return suffix;
}

// Creates the temporary file beside the target; its descriptor, or -1 with
// errno set and temporary naming the last name tried.
int CreateTemporary(const std::string& target, std::string& temporary)
{
    for (int tries = 0; tries < MaxNameTries; ++tries) {
        temporary = target + TemporaryMark + "." + RandomSuffix();
        int fd = sys::Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Every byte, in pieces the system takes; false with errno set.
bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const size_t piece = std::min<size_t>(bytes.size() - done, size_t(1) << 30);
        const ssize_t n = sys::Write(fd, bytes.data() + done, piece);
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool IsTemporaryName(const std::string& name, const std::string& fileName)
{
    const std::string prefix = fileName + TemporaryMark;
    if (!name.starts_with(prefix))
        return false;
    return name.size() == prefix.size() || (name.size() > prefix.size() + 1 && name[prefix.size()] == '.');
}

std::optional<FileFailure> ReplaceFile(const std::string& path, std::span<const uint8_t> bytes)
{
    Target target;
    if (auto failure = Resolve(path, target))
        return failure;

    std::string temporary;
    const int fd = CreateTemporary(target.Path, temporary);
    if (fd < 0)
        return Failed(path, "open", temporary, errno);

    auto abandon = [&](const char* call) {
        int error = errno;
        sys::Close(fd);
        sys::Unlink(temporary.c_str());
        return Failed(path, call, temporary, error);
    };
    if (!WriteAll(fd, bytes))
        return abandon("write");
    if (target.Exists) {
        // The owner and group first: a change of owner may clear the mode's
        // set-id bits, which fchmod then puts back. Only root (or the owner
        // for a group of its own) may change them; a refusal loses nothing.
        sys::Fchown(fd, target.Status.st_uid, target.Status.st_gid);
        // The old permissions with the owner's write bit: the read-only attribute cleared.
        if (sys::Fchmod(fd, (target.Status.st_mode & 07777) | S_IWUSR) != 0)
            return abandon("fchmod");
    }
    if (sys::Fsync(fd) != 0)
        return abandon("fsync");
    if (sys::Close(fd) != 0) {
        int error = errno;
        sys::Unlink(temporary.c_str());
        return Failed(path, "close", temporary, error);
    }
    if (sys::Rename(temporary.c_str(), target.Path.c_str()) != 0) {
        int error = errno;
        sys::Unlink(temporary.c_str());
        return Failed(path, "rename", target.Path, error);
    }

    // The rename reaches the disk only with the folder's own flush.
    const std::string folder = FolderOf(target.Path);
    auto unflushed = [&](const char* call, int error) {
        FileFailure failure = Failed(path, call, folder, error);
        failure.Replaced = true;
        return failure;
    };
    int dir = sys::Open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0)
        return unflushed("open (folder)", errno);
    if (sys::Fsync(dir) != 0) {
        int error = errno;
        sys::Close(dir);
        return unflushed("fsync (folder)", error);
    }
    // Once the folder is flushed, a failed close of it loses nothing.
    sys::Close(dir);
    return std::nullopt;
}

void RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& fileNames)
{
    std::vector<std::string> names;
    if (sys::ListFolder(folder.c_str(), names) != 0)
        return;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const std::string& name : names) {
        const bool stale = std::any_of(fileNames.begin(), fileNames.end(),
                                       [&](const std::string& file) { return IsTemporaryName(name, file); });
        // unlink removes no folder: a folder of that name stays.
        if (stale)
            sys::Unlink((prefix + name).c_str());
    }
}

}  // namespace platform::files
