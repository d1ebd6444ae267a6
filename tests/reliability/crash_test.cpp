// A child process saves the full database (every table at its capacity)
// and is killed with SIGKILL at a random moment of the save; after every
// kill each data file must be wholly old or wholly new. Half of the moments
// are drawn over the whole save, half over its writing part, which begins
// when the first temporary file appears (a save builds every file in memory
// before it touches the disk).
#include "sample_folder.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "platform/files/replace_file.h"
#include "support/same_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace reliability;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

namespace {

constexpr int KillsWanted = 200;
constexpr auto TimeAllowed = std::chrono::seconds(45);

// Forks a child that says it is ready, then saves. Returns its pid once it
// is about to start the save.
pid_t StartSavingChild()
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        char go = 1;
        ssize_t written = ::write(ready[1], &go, 1);
        const bool saved = written == 1 && data::SaveDataFiles().empty();
        ::_exit(saved ? 0 : 1);
    }
    ::close(ready[1]);
    char go = 0;
    if (pid > 0 && ::read(ready[0], &go, 1) != 1)
        pid = -1;
    ::close(ready[0]);
    return pid;
}

// The temporary files of a save of fileName that are in folder now.
std::set<std::string> TemporariesOf(const std::string& folder, const std::string& fileName)
{
    std::set<std::string> found;
    for (const auto& name : ListFolder(folder))
        if (platform::files::IsTemporaryName(name, fileName))
            found.insert(name);
    return found;
}

// Waits until the save's first temporary file appears (one that an earlier,
// killed save left does not count) or the child ends.
void AwaitWriting(pid_t pid, const std::string& folder, const std::string& first, const std::set<std::string>& leftOver)
{
    for (;;) {
        for (const auto& name : TemporariesOf(folder, first))
            if (!leftOver.count(name))
                return;
        siginfo_t child{};
        if (::waitid(P_PID, id_t(pid), &child, WEXITED | WNOHANG | WNOWAIT) != 0 || child.si_pid == pid)
            return;
    }
}

struct SaveTimes {
    Micros Whole{0};
    Micros Writing{0};  // from the first temporary file to the end
};

// One save in a child, timed; false if it failed.
bool TimeOneSave(const std::string& folder, const std::string& first, SaveTimes& times)
{
    const auto start = Clock::now();
    const auto leftOver = TemporariesOf(folder, first);
    pid_t pid = StartSavingChild();
    if (pid <= 0)
        return false;
    AwaitWriting(pid, folder, first, leftOver);
    const auto writing = Clock::now();
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return false;
    const auto end = Clock::now();
    times.Whole = std::chrono::duration_cast<Micros>(end - start);
    times.Writing = std::chrono::duration_cast<Micros>(end - writing);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CrashTest, KilledSavesLeaveEveryFileWhollyOldOrWhollyNew)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const SampleFolder sample = PrepareSampleFolder(scratch.Path(), World::Full);
    const auto& order = SaveOrder();

    // How long one save takes and how long its writing part, in children
    // like the killed ones: the middle whole save of three, and the longest
    // writing part (a busy machine may let the watcher see the first
    // temporary file late).
    // The children share the lock on the folder, as the program holds it, so
    // each save removes what a killed one left.
    ASSERT_EQ(data::DataFolderLock().Take(sample.Path), platform::files::FolderLock::State::Locked);
    std::vector<SaveTimes> timed(3);
    for (auto& times : timed) {
        RestoreOld(sample);
        ASSERT_TRUE(TimeOneSave(sample.Path, order.front(), times)) << "a save without a kill failed";
        for (const auto& name : order)
            ASSERT_PRED_FORMAT2(test::SameBytes, ReadBytes(sample.Path + name), sample.New.at(name)) << name;
    }
    std::sort(timed.begin(), timed.end(), [](auto& a, auto& b) { return a.Whole < b.Whole; });
    SaveTimes times = timed[1];
    for (const auto& t : timed)
        times.Writing = std::max(times.Writing, t.Writing);

    // The moments are drawn up to a bound that starts at the measured time
    // and follows the machine: a save that ends before its kill lowers it.
    std::mt19937_64 random(2000);
    double wholeBound = double(times.Whole.count()) * 1.1, writingBound = double(times.Writing.count()) * 1.1;
    std::array<int, 8> newFilesAtKill{};  // how many of the seven were new
    int kills = 0, finishedFirst = 0, temporariesLeft = 0;
    const auto deadline = Clock::now() + TimeAllowed;
    RestoreOld(sample);
    while (kills < KillsWanted && Clock::now() < deadline) {
        const bool whileWriting = (kills + finishedFirst) % 2 == 1;
        double& bound = whileWriting ? writingBound : wholeBound;
        const auto leftOver = TemporariesOf(sample.Path, order.front());
        pid_t pid = StartSavingChild();
        ASSERT_GT(pid, 0);
        if (whileWriting)
            AwaitWriting(pid, sample.Path, order.front(), leftOver);
        std::this_thread::sleep_for(Micros(int64_t(std::uniform_real_distribution<double>(0, bound)(random))));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (killed) {
            ++kills;
            bound *= 1.05;
        } else {
            ++finishedFirst;
            bound *= 0.9;
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        }

        ASSERT_PRED_FORMAT2(test::SameBytes, ReadBytes(sample.Path + data::CountryFileName),
                            sample.Old.at(data::CountryFileName));
        int newFiles = 0;
        for (const auto& name : order) {
            const auto now = ReadBytes(sample.Path + name);
            const bool isNew = now == sample.New.at(name);
            ASSERT_TRUE(isNew || now == sample.Old.at(name))
                << name << " is neither wholly old nor wholly new after kill " << kills;
            newFiles += isNew ? 1 : 0;
            // Old again for the next child; what this one left is its to clear.
            if (isNew)
                WriteBytes(sample.Path + name, sample.Old.at(name));
        }
        if (killed)
            ++newFilesAtKill[size_t(newFiles)];
        for (const auto& name : ListFolder(sample.Path)) {
            if (sample.Old.count(name))
                continue;
            ASSERT_TRUE(std::any_of(order.begin(), order.end(),
                                    [&](const auto& file) { return platform::files::IsTemporaryName(name, file); }))
                << "a stray file " << name;
            ++temporariesLeft;
        }
    }
    EXPECT_GE(kills, KillsWanted) << "only " << kills << " kills in the time allowed";

    // The next save, not killed, clears what the killed ones left.
    ASSERT_TRUE(data::SaveDataFiles().empty());
    for (const auto& name : order)
        EXPECT_PRED_FORMAT2(test::SameBytes, ReadBytes(sample.Path + name), sample.New.at(name)) << name;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : sample.Old)
        names.push_back(name);
    EXPECT_EQ(ListFolder(sample.Path), names);

    std::printf(
        "crash: %d kills survived (%d saves finished first); a save takes %lld us, %lld us of it writing; "
        "files new at a kill:",
        kills, finishedFirst, (long long)times.Whole.count(), (long long)times.Writing.count());
    for (size_t k = 0; k < newFilesAtKill.size(); ++k)
        std::printf(" %zu:%d", k, newFilesAtKill[k]);
    std::printf("; %d temporary files left, removed by the next save\n", temporariesLeft);
    RecordProperty("kills", kills);
    data::DataFolderLock().Release();
}

}  // namespace
