#pragma once
// What the start-up benchmark needs from the system: a program started
// afresh and timed from its exec to the first paint it reports (see
// shell/first_paint_report.h), and an X server of its own (Xvfb) to start it
// under. Every process started here is ended by its own PID.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace start_up {

inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Reads from fd into text until it ends, up to deadline (monotonic ns).
// False if the deadline passed first.
inline bool ReadUntilEnd(int fd, std::string& text, long long deadline, bool stopAtNewline)
{
    char buffer[256];
    for (;;) {
        if (stopAtNewline && text.find('\n') != std::string::npos)
            return true;
        const long long left = (deadline - MonotonicNanoseconds()) / 1000000;
        if (left <= 0)
            return false;
        pollfd watch{fd, POLLIN, 0};
        const int ready = poll(&watch, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        text.append(buffer, size_t(got));
    }
}

inline void EndProcess(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The environment of this process with each of changes ("NAME=value") in
// place of its own setting.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string setting = *entry;
        const std::string name = setting.substr(0, setting.find('=') + 1);
        bool replaced = false;
        for (const std::string& change : changes)
            replaced = replaced || change.rfind(name, 0) == 0;
        if (!replaced)
            result.push_back(setting);
    }
    result.insert(result.end(), changes.begin(), changes.end());
    return result;
}

inline std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct FirstPaint {
    double Milliseconds = 0;   // from just before the exec to the first paint
    double PeakMegabytes = 0;  // the program's peak resident set at that moment
};

// Starts program with the environment and waits, at most 30 s, for its
// "first-paint <ns> <kB>" line; the program ends itself after it.
inline std::optional<FirstPaint> TimeFirstPaint(const std::string& program, std::vector<std::string> environment)
{
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    std::vector<std::string> arguments{program};
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    const long long start = MonotonicNanoseconds();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return std::nullopt;
    }
    std::string text;
    const bool ended = ReadUntilEnd(output[0], text, start + 30'000'000'000LL, false);
    close(output[0]);
    if (!ended) {
        EndProcess(child);
        return std::nullopt;
    }
    int status = 0;
    waitpid(child, &status, 0);
    long long paintedAt = 0;
    long peakKilobytes = 0;
    const size_t line = text.rfind("first-paint ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line == std::string::npos ||
        std::sscanf(text.c_str() + line, "first-paint %lld %ld", &paintedAt, &peakKilobytes) != 2)
        return std::nullopt;
    return FirstPaint{double(paintedAt - start) / 1e6, double(peakKilobytes) / 1024.0};
}

// Xvfb on the first free display, found with -displayfd; none if Xvfb is not
// installed or does not start.
class XServer {
public:
    XServer()
    {
        int report[2];
        if (pipe(report) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, report[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> arguments{"Xvfb",      "-displayfd", std::to_string(report[1]),
                                           "-screen",   "0",          "1280x1024x24",
                                           "-nolisten", "tcp",        "-noreset"};
        std::vector<char*> argv = Pointers(arguments);
        const int spawned = posix_spawnp(&Pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(report[1]);
        if (spawned != 0) {
            Pid = 0;
            close(report[0]);
            return;
        }
        std::string text;
        const bool reported = ReadUntilEnd(report[0], text, MonotonicNanoseconds() + 15'000'000'000LL, true);
        close(report[0]);
        if (!reported || text.find('\n') == std::string::npos) {
            EndProcess(Pid);
            Pid = 0;
            return;
        }
        Display = ':';
        Display.append(text, 0, text.find('\n'));
    }
    ~XServer()
    {
        if (Pid > 0) {
            kill(Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when there is no server.
    std::string Display;

private:
    pid_t Pid = 0;
};

}  // namespace start_up
