/*
 * Forks a child, runs the given function there and carries the string it returns back through a
 * pipe. DropRootFor and EnterOwnMountNamespace change the calling process for good, so they belong
 * inside that function. They return an empty string or the failed step with the system's reason,
 * which the function can pass on as its result.
 */
#include "child_process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {
namespace {

// The conventional "nobody".
constexpr uid_t Unprivileged = 65534;

std::string Errno(const std::string& call)
{
    return call + ": " + std::strerror(errno);
}

// Opens without O_CREAT, as the /proc files already exist, and writes in one call because the
// kernel takes an id map only as a single write.
bool WriteFile(const std::string& path, const std::string& text)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && ok;
}

}  // namespace

std::string Problems::Text() const
{
    std::string text;
    for (const auto& item : List)
        text += item + "\n";
    return text;
}

std::string RunInChild(const std::function<std::string()>& part)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return Errno("pipe");
    pid_t pid = ::fork();
    if (pid < 0)
        return Errno("fork");
    // The child leaves this block only through _exit, which skips the exit handlers and stdio
    // buffers copied from the parent.
    if (pid == 0) {
        ::close(pipe[0]);
        std::string result;
        try {
            result = part();
        } catch (const std::exception& e) {
            result = std::string("exception: ") + e.what();
        }
        size_t done = 0;
        while (done < result.size()) {
            ssize_t n = ::write(pipe[1], result.data() + done, result.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char block[4096];
    // Reading ends at 0, once no write end is open, hence the parent's close above. It comes
    // before waitpid because a child with more text than the pipe holds would block and never
    // exit.
    for (ssize_t n; (n = ::read(pipe[0], block, sizeof block)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        result.append(block, size_t(n));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Problems travel as text with exit code 0. The status printed is the raw wait value, so 9 for
    // a child killed by SIGKILL.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += "the child process did not end normally (status " + std::to_string(status) + ")\n";
    return result;
}

std::string DropRootFor(const std::string& folder)
{
    if (::geteuid() != 0)
        return "";
    std::error_code error;
    if (::chown(folder.c_str(), Unprivileged, Unprivileged) != 0)
        return Errno("chown " + folder);
    // The iterator does not yield the folder itself, so that was handed over above. lchown changes
    // a symbolic link, not its target.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (::lchown(it->path().c_str(), Unprivileged, Unprivileged) != 0)
            return Errno("chown " + it->path().string());
    // Groups and gid go before setuid, which gives up the privilege to change them.
    if (::setgroups(0, nullptr) != 0)
        return Errno("setgroups");
    if (::setgid(Unprivileged) != 0)
        return Errno("setgid");
    if (::setuid(Unprivileged) != 0)
        return Errno("setuid");
    return "";
}

std::string EnterOwnMountNamespace()
{
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return Errno("unshare(CLONE_NEWNS)");
    } else {
        // Read before unshare, since in the new namespace the ids are unmapped until the maps are
        // written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return Errno("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        // Without privilege, setgroups must be denied before gid_map may be written. For uid 1000
        // the map is "0 1000 1": one id, 1000 outside, 0 inside.
        if (!WriteFile("/proc/self/setgroups", "deny") ||
            !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return Errno("writing the user namespace's maps");
    }
    // Mounts made from here on stay in this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Errno("making / private");
    return "";
}

}  // namespace reliability
