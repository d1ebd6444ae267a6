/*
 * Clears what interrupted saves left in a folder, and replaces a file by writing a temporary
 * beside it, syncing it and renaming it over the target. The clearing matches a temporary still
 * being written as well, so it belongs before a save's replacements, not among them.
 */
#include "save_floor.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace floor_save {
namespace {

// A temporary name of this process's own: the process and a running number.
std::string TemporaryName(const std::string& target)
{
    static unsigned next = 0;
    char suffix[32];
    // The counter makes each call's name differ: process 5 gives 00005000, then 00005001.
    std::snprintf(suffix, sizeof suffix, "%08x", (unsigned(getpid()) << 12) ^ next++);
    return target + ".saving." + suffix;
}

bool IsLeftover(const std::string& name, const std::vector<std::string>& fileNames)
{
    for (const std::string& file : fileNames) {
        const std::string prefix = file + ".saving";
        // Accepts "Clubs.bin.saving" and "Clubs.bin.saving.1", but not "Clubs.bin.savings" or a
        // name that ends at the second dot.
        if (name.starts_with(prefix) &&
            (name.size() == prefix.size() || (name.size() > prefix.size() + 1 && name[prefix.size()] == '.')))
            return true;
    }
    return false;
}

}  // namespace

std::string RemoveLeftoversByHand(const std::string& folder, const std::vector<std::string>& fileNames)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return "opendir";
    // Names are gathered first and unlinked after closedir, so the folder does not change while
    // readdir walks it.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : names)
        if (IsLeftover(name, fileNames))
            unlink((folder + name).c_str());
    return "";
}

std::string ReplaceByHand(const std::string& folder, const std::string& name, std::span<const uint8_t> bytes)
{
    const std::string target = folder + name;
    struct stat status {};
    // lstat does not follow a symbolic link, so a link is refused below rather than replaced by
    // the rename. A missing target fails here.
    if (lstat(target.c_str(), &status) != 0)
        return "lstat";
    if (!S_ISREG(status.st_mode))
        return "lstat (not a regular file)";
    std::string temporary;
    int fd = -1;
    do {
        temporary = TemporaryName(target);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return "open";
    auto abandon = [&](const char* call) {
        close(fd);
        unlink(temporary.c_str());
        return call;
    };
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return abandon("write");
        done += size_t(n);
    }
    // A refused change of owner loses nothing, as in the editor.
    (void)fchown(fd, status.st_uid, status.st_gid);
    // Comes after fchown, which may clear the set-id bits. The owner's write bit is added: 0444
    // becomes 0644.
    if (fchmod(fd, (status.st_mode & 07777) | S_IWUSR) != 0)
        return abandon("fchmod");
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (fsync(fd) != 0)
        return abandon("fsync");
    if (close(fd) != 0)
        return unlink(temporary.c_str()), "close";
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return unlink(temporary.c_str()), "rename";
    // The folder by its own name, without the '/', as the editor names it.
    const std::string folderName = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
    int dir = open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return "open (folder)";
    // Makes the rename itself durable; on a failure here the target already has its new contents.
    if (fsync(dir) != 0)
        return close(dir), "fsync (folder)";
    close(dir);
    return "";
}

}  // namespace floor_save
