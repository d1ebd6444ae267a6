// The save on a real system that says no: a read-only data file, a Data
// folder the user may not write, a full and a read-only filesystem, a data
// file that is a symbolic link, and data files that are not regular files
// or may not be read, at start-up and at a save. What needs another user or a mount of
// its own runs in a child process; where the machine allows neither, the
// test says so and is skipped.
#include "child_process.h"
#include "sample_folder.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "support/same_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace reliability;

namespace {

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void ExpectRanCleanly(const std::string& result)
{
    if (result.starts_with("SKIP: "))
        GTEST_SKIP() << result.substr(6);
    EXPECT_EQ(result, "");
}

// A save into a folder that takes nothing: every writable file is reported
// with the system's reason, every file keeps its contents, nothing is left.
void ExpectSaveRefused(Problems& problems, const SampleFolder& sample, int error)
{
    const auto failures = data::SaveDataFiles();
    problems.Expect(failures.size() == SaveOrder().size(),
                    std::to_string(failures.size()) + " files reported, not all seven");
    for (const auto& failure : failures)
        problems.Expect(failure.Errno == error && failure.Reason == std::strerror(error) && !failure.Replaced,
                        failure.Path + " reported with " + failure.Call + ": " + failure.Reason);
    for (const auto& [name, bytes] : sample.Old)
        problems.Expect(ReadBytes(sample.Path + name) == bytes, name + " changed");
    problems.Expect(ListFolder(sample.Path).size() == sample.Old.size(), "files were left in the Data folder");
}

// Once the folder takes files again, the next save writes every file anew.
void ExpectSaveSucceeds(Problems& problems, const SampleFolder& sample)
{
    const auto failures = data::SaveDataFiles();
    problems.Expect(failures.empty(), "the save after it failed");
    for (const auto& [name, bytes] : sample.New)
        problems.Expect(ReadBytes(sample.Path + name) == bytes, name + " is not new");
}

TEST(EnvironmentTest, ReadOnlyDataFileIsSavedAndMadeWritable)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const SampleFolder sample = PrepareSampleFolder(scratch.Path());
    for (const auto& [name, bytes] : sample.Old)
        ASSERT_EQ(::chmod((sample.Path + name).c_str(), 0444), 0);
    ExpectRanCleanly(RunInChild([&] {
        if (auto why = DropRootFor(scratch.Path()); !why.empty())
            return "SKIP: cannot become an unprivileged user: " + why;
        Problems problems;
        ExpectSaveSucceeds(problems, sample);
        for (const auto& name : SaveOrder())
            problems.Expect(ModeOf(sample.Path + name) == 0644, name + " is not writable by its owner now");
        problems.Expect(ModeOf(sample.Path + data::CountryFileName) == 0444, "Country.bin was touched");
        return problems.Text();
    }));
}

TEST(EnvironmentTest, ReadOnlyDataFolderIsReportedAndNothingChanges)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const SampleFolder sample = PrepareSampleFolder(scratch.Path() + "Data/");
    ExpectRanCleanly(RunInChild([&] {
        if (auto why = DropRootFor(scratch.Path()); !why.empty())
            return "SKIP: cannot become an unprivileged user: " + why;
        ::chmod(sample.Path.c_str(), 0555);
        if (::access(sample.Path.c_str(), W_OK) == 0)
            return std::string("SKIP: this user may write into a read-only folder");
        Problems problems;
        ExpectSaveRefused(problems, sample, EACCES);
        ::chmod(sample.Path.c_str(), 0755);
        ExpectSaveSucceeds(problems, sample);
        return problems.Text();
    }));
}

// A small filesystem of its own, in a mount namespace of the child's own.
std::string InOwnFilesystem(const std::string& mountPoint, const std::function<std::string(const std::string&)>& part)
{
    return RunInChild([&] {
        if (auto why = EnterOwnMountNamespace(); !why.empty())
            return "SKIP: no mount namespace of our own: " + why;
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            return std::string("SKIP: cannot mount a small filesystem: ") + std::strerror(errno);
        return part(mountPoint + "/Data/");
    });
}

TEST(EnvironmentTest, FullFilesystemIsReportedAndNothingChanges)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const std::string mountPoint = scratch.Path() + "disk";
    ASSERT_TRUE(std::filesystem::create_directory(mountPoint));
    ExpectRanCleanly(InOwnFilesystem(mountPoint, [&](const std::string& folder) {
        const SampleFolder sample = PrepareSampleFolder(folder);
        // Fill every block that is left, down to the last byte.
        const std::string filler = mountPoint + "/filler";
        {
            FILE* f = std::fopen(filler.c_str(), "wb");
            if (!f)
                return std::string("cannot create the filler");
            std::setvbuf(f, nullptr, _IONBF, 0);
            const std::vector<char> block(4096, 'x');
            while (std::fwrite(block.data(), 1, block.size(), f) == block.size()) {
            }
            while (std::fputc('x', f) != EOF) {
            }
            std::fclose(f);
        }
        Problems problems;
        ExpectSaveRefused(problems, sample, ENOSPC);
        std::filesystem::remove(filler);
        ExpectSaveSucceeds(problems, sample);
        return problems.Text();
    }));
}

TEST(EnvironmentTest, ReadOnlyFilesystemIsReportedAndNothingChanges)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const std::string mountPoint = scratch.Path() + "disk";
    ASSERT_TRUE(std::filesystem::create_directory(mountPoint));
    ExpectRanCleanly(InOwnFilesystem(mountPoint, [&](const std::string& folder) {
        const SampleFolder sample = PrepareSampleFolder(folder);
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return std::string("SKIP: cannot make the Data folder read-only: ") + std::strerror(errno);
        Problems problems;
        ExpectSaveRefused(problems, sample, EROFS);
        if (::umount(folder.c_str()) != 0)
            return std::string("cannot make the Data folder writable again: ") + std::strerror(errno);
        ExpectSaveSucceeds(problems, sample);
        return problems.Text();
    }));
}

// The link stays as it was; the file it names is replaced, keeping its
// permissions, and no temporary file is left beside either.
TEST(EnvironmentTest, SymlinkedDataFileKeepsItsLink)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const SampleFolder sample = PrepareSampleFolder(scratch.Path() + "Data/");
    const std::string elsewhere = scratch.Path() + "Elsewhere/";
    ASSERT_TRUE(std::filesystem::create_directory(elsewhere));
    const std::map<std::string, std::string> links = {
        {data::ClubFileName, std::string("../Elsewhere/") + data::ClubFileName},  // relative
        {data::PlayerFileName, elsewhere + data::PlayerFileName},                 // absolute
    };
    for (const auto& [name, link] : links) {
        std::filesystem::rename(sample.Path + name, elsewhere + name);
        ASSERT_EQ(::chmod((elsewhere + name).c_str(), 0640), 0);
        std::filesystem::create_symlink(link, sample.Path + name);
    }

    ASSERT_TRUE(data::SaveDataFiles().empty());
    for (const auto& [name, link] : links) {
        ASSERT_TRUE(std::filesystem::is_symlink(sample.Path + name)) << name << " is no longer a link";
        EXPECT_EQ(std::filesystem::read_symlink(sample.Path + name).string(), link) << name;
        EXPECT_PRED_FORMAT2(test::SameBytes, ReadBytes(elsewhere + name), sample.New.at(name)) << name;
        EXPECT_EQ(ModeOf(elsewhere + name), 0640u) << name;
    }
    for (const auto& name : SaveOrder())
        EXPECT_PRED_FORMAT2(test::SameBytes, ReadBytes(sample.Path + name), sample.New.at(name)) << name;
    EXPECT_EQ(ListFolder(elsewhere), (std::vector<std::string>{data::ClubFileName, data::PlayerFileName}));
    EXPECT_EQ(ListFolder(sample.Path).size(), sample.Old.size());
}

// A file that has gone since start-up is written anew from memory; one that
// was missing at start-up is never created.
TEST(EnvironmentTest, MissingFilesAtSaveAndAtStartUp)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    SampleFolder sample = PrepareSampleFolder(scratch.Path());
    ASSERT_TRUE(std::filesystem::remove(sample.Path + data::CupFileName));
    ASSERT_TRUE(data::SaveDataFiles().empty());
    EXPECT_PRED_FORMAT2(test::SameBytes, ReadBytes(sample.Path + data::CupFileName), sample.New.at(data::CupFileName));

    ASSERT_TRUE(std::filesystem::remove(sample.Path + data::ShieldFileName));
    data::ResetTables();
    data::LoadDataFiles();
    EXPECT_EQ(data::ShieldCount, 0);
    EXPECT_TRUE(data::SaveDataFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(sample.Path + data::ShieldFileName));
}

// What an interrupted save left (the old fixed name and our own pattern) is
// removed by a save only while this program holds the Data folder's lock:
// without it, another editor could be writing those files. A folder of such
// a name is no temporary file: it stays, and is in no save's way.
TEST(EnvironmentTest, LeftoverTemporariesAreRemovedOnlyUnderTheLock)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const SampleFolder sample = PrepareSampleFolder(scratch.Path());
    const std::vector<std::string> leftovers = {std::string(data::PlayerFileName) + ".saving",
                                                std::string(data::ClubFileName) + ".saving.k3j4h5g6"};
    for (const auto& name : leftovers)
        WriteBytes(sample.Path + name, {1, 2, 3});
    const std::string folder = sample.Path + data::CupFileName + ".saving";
    ASSERT_TRUE(std::filesystem::create_directories(folder + "/inside"));

    ASSERT_TRUE(data::SaveDataFiles().empty());
    for (const auto& name : leftovers)
        EXPECT_TRUE(ReadBytes(sample.Path + name)) << name << " removed without the lock";

    ASSERT_EQ(data::DataFolderLock().Take(sample.Path), platform::files::FolderLock::State::Locked);
    ASSERT_TRUE(data::SaveDataFiles().empty());
    data::DataFolderLock().Release();
    for (const auto& name : leftovers)
        EXPECT_FALSE(ReadBytes(sample.Path + name)) << name << " left under the lock";
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/inside"));
    for (const auto& name : SaveOrder())
        EXPECT_EQ(ReadBytes(sample.Path + name), sample.New.at(name)) << name;
}

// The files that are not regular files, made in place of a data file. Make
// returns "" or "SKIP: <why>" where the machine does not allow the file.
struct SpecialFile {
    const char* What;
    std::function<std::string(const std::string& path)> Make;
    std::string Reason;  // of the refusal at start-up; empty: a missing file
};

std::string Made(int result, const char* call)
{
    return result == 0 ? "" : std::string("SKIP: ") + call + ": " + std::strerror(errno);
}

const std::vector<SpecialFile>& SpecialFiles()
{
    static const std::vector<SpecialFile> files = {
        {"named pipe", [](const std::string& p) { return Made(::mkfifo(p.c_str(), 0644), "mkfifo"); },
         "it is a named pipe, not a regular file"},
        // The numbers of the system's null device, made in the scratch folder.
        {"character device",
         [](const std::string& p) {
             struct statvfs disk {};
             if (::statvfs(std::filesystem::path(p).parent_path().c_str(), &disk) == 0 && (disk.f_flag & ST_NODEV))
                 return std::string("SKIP: the scratch folder lies on a filesystem without devices");
             return Made(::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)), "mknod");
         },
         "it is a character device, not a regular file"},
        {"folder", [](const std::string& p) { return Made(::mkdir(p.c_str(), 0755), "mkdir"); },
         "it is a folder, not a regular file"},
        {"symbolic link loop",
         [](const std::string& p) {
             return Made(::symlink(std::filesystem::path(p).filename().c_str(), p.c_str()), "symlink");
         },
         std::strerror(ELOOP)},
        {"dangling link", [](const std::string& p) { return Made(::symlink("gone.bin", p.c_str()), "symlink"); }, ""},
    };
    return files;
}

// Each special file in place of a data file, checked in a child that an
// alarm ends should an open or a read wait.
template <class Check>
void ForEachSpecialFile(const char* name, Check check)
{
    for (const SpecialFile& special : SpecialFiles()) {
        SCOPED_TRACE(special.What);
        test::TempFolder scratch{test::TempFolder::Place::InMemory};
        const SampleFolder sample = PrepareSampleFolder(scratch.Path() + "Data/");
        const std::string path = sample.Path + name;
        const std::string result = RunInChild([&] {
            ::alarm(20);
            return check(special, sample, path);
        });
        if (result.starts_with("SKIP: "))
            std::printf("%s skipped: %s\n", special.What, result.c_str() + 6);
        else
            EXPECT_EQ(result, "");
    }
}

// At start-up a data file that is not a regular file is refused with its name
// and the reason, before anything is written; a dangling link is a missing
// file: an empty table that no save creates.
TEST(EnvironmentTest, SpecialDataFileIsRefusedAtStartUp)
{
    ForEachSpecialFile(
        data::ClubFileName, [](const SpecialFile& special, const SampleFolder& sample, const std::string& path) {
            std::filesystem::remove(path);
            if (auto skip = special.Make(path); !skip.empty())
                return skip;
            Problems problems;
            data::ResetTables();
            try {
                data::LoadDataFiles();
                problems.Expect(special.Reason.empty(), "loaded without a refusal");
            } catch (const data::DataFileError& e) {
                const std::string expected = "\"Clubs.bin\": the file could not be opened (" + special.Reason + ").";
                problems.Expect(e.What == data::DataFileError::Kind::CannotOpen && e.what() == expected,
                                std::string("refused with: ") + e.what());
            }
            problems.Expect(data::ClubCount == 0, "clubs were loaded");
            if (special.Reason.empty()) {
                problems.Expect(data::SaveDataFiles().empty(), "the save failed");
                problems.Expect(!std::filesystem::exists(path), "the save created the link's target");
            }
            if (!special.Reason.empty())
                for (const auto& [name, bytes] : sample.Old)
                    if (name != data::ClubFileName)
                        problems.Expect(ReadBytes(sample.Path + name) == bytes, name + " changed");
            return problems.Text();
        });
}

// A data file that has become a special file by the time of a save is
// reported as not saved and left as it is; the other files are saved.
TEST(EnvironmentTest, SpecialDataFileIsLeftAloneAtSave)
{
    ForEachSpecialFile(data::PlayerFileName, [](const SpecialFile& special, const SampleFolder& sample,
                                                const std::string& path) {
        std::filesystem::remove(path);
        if (auto skip = special.Make(path); !skip.empty())
            return skip;
        const auto type = std::filesystem::symlink_status(path).type();
        Problems problems;
        const auto failures = data::SaveDataFiles();
        if (special.Reason.empty()) {
            // A link whose target has gone: the file is written anew there.
            problems.Expect(failures.empty(), "the save failed");
            problems.Expect(ReadBytes(sample.Path + "gone.bin") == sample.New.at(data::PlayerFileName),
                            "the link's target was not written");
        } else {
            problems.Expect(failures.size() == 1 && failures[0].Path == path && failures[0].Reason == special.Reason,
                            failures.empty() ? "no failure reported" : failures[0].Path + ": " + failures[0].Reason);
        }
        problems.Expect(std::filesystem::symlink_status(path).type() == type, "the special file was replaced");
        for (const auto& name : SaveOrder())
            if (name != data::PlayerFileName)
                problems.Expect(ReadBytes(sample.Path + name) == sample.New.at(name), name + " is not new");
        const size_t expected = sample.Old.size() + (special.Reason.empty() ? 1 : 0);
        problems.Expect(ListFolder(sample.Path).size() == expected, "a temporary file was left");
        return problems.Text();
    });
}

// A data file that another user may read but this one may not: refused at
// start-up with the system's reason.
TEST(EnvironmentTest, UnreadableDataFileIsRefusedAtStartUp)
{
    test::TempFolder scratch{test::TempFolder::Place::InMemory};
    const SampleFolder sample = PrepareSampleFolder(scratch.Path() + "Data/");
    ASSERT_EQ(::chmod((sample.Path + data::CupFileName).c_str(), 0), 0);
    ExpectRanCleanly(RunInChild([&] {
        if (auto why = DropRootFor(scratch.Path()); !why.empty())
            return "SKIP: cannot become an unprivileged user: " + why;
        if (::access((sample.Path + data::CupFileName).c_str(), R_OK) == 0)
            return std::string("SKIP: this user may read a file without read permission");
        Problems problems;
        data::ResetTables();
        try {
            data::LoadDataFiles();
            problems.Expect(false, "loaded without a refusal");
        } catch (const data::DataFileError& e) {
            problems.Expect(
                e.what() == "\"Cups.bin\": the file could not be opened (" + std::string(std::strerror(EACCES)) + ").",
                e.what());
        }
        return problems.Text();
    }));
}

}  // namespace
