#include "save_floor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace floor_save {

std::string ReplaceByHand(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string target = folder + name, temporary = target + ".saving";
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0)
        return "lstat";
    unlink(temporary.c_str());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return "open";
    if (write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        return close(fd), "write";
    if (fchmod(fd, (status.st_mode & 07777) | S_IWUSR) != 0)
        return close(fd), "fchmod";
    if (fsync(fd) != 0)
        return close(fd), "fsync";
    if (close(fd) != 0)
        return "close";
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return "rename";
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return "open (folder)";
    if (fsync(dir) != 0)
        return close(dir), "fsync (folder)";
    close(dir);
    return "";
}

}  // namespace floor_save
