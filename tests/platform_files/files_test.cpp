// The stand-ins for the Windows file calls (regular files only), the atomic
// replacement of a file (permissions, owner, symbolic links, temporary files
// of its own, the path named by a failure) and the lock on a folder.
#include "platform/files/file_handles.h"
#include "platform/files/folder_lock.h"
#include "platform/files/regular_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/system_calls.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::files::InvalidHandle;

class FilesTest : public testing::Test {
protected:
    FilesTest() { platform::files::ClearFaultPlan(); }
    ~FilesTest() override { platform::files::ClearFaultPlan(); }

    std::string Path(const std::string& name) const { return (Folder / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
    mode_t Mode(const std::string& name) const
    {
        struct stat info {};
        EXPECT_EQ(stat(Path(name).c_str(), &info), 0);
        return info.st_mode & 07777;
    }

    test::TempFolder Temp{test::TempFolder::Place::Temporary, "brv-files"};
    const fs::path Folder = fs::path(Temp.Path()).parent_path();  // without the trailing '/'
};

// Like _lread: a short count at the end of the file, then 0; -1 for a
// handle that is not open for reading.
TEST_F(FilesTest, ReadsDeliverWhatTheFileHolds)
{
    Write("f.bin", "abcdef");
    int32_t h = platform::files::LOpen(Path("f.bin"));
    ASSERT_NE(h, InvalidHandle);
    char buffer[8] = {};
    EXPECT_EQ(platform::files::LRead(h, buffer, 4), 4);
    EXPECT_EQ(platform::files::LTell(h), 4);
    EXPECT_EQ(platform::files::LRead(h, buffer + 4, 4), 2);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(platform::files::LRead(h, buffer, 4), 0);
    EXPECT_EQ(platform::files::LReadError(h), 0);
    EXPECT_EQ(platform::files::LClose(h), 0);
    EXPECT_EQ(platform::files::LRead(h, buffer, 1), -1);
    EXPECT_EQ(platform::files::LOpen(Path("missing.bin")), InvalidHandle);
    EXPECT_EQ(platform::files::LRead(InvalidHandle, buffer, 1), -1);
}

// The read-only attribute cleared: the old permissions plus the owner's
// write permission.
TEST_F(FilesTest, ReplacedFileKeepsItsPermissionsWithOwnerWrite)
{
    struct Case {
        mode_t Before, After;
    };
    for (const Case c : {Case{0444, 0644}, Case{0400, 0600}, Case{0640, 0640}, Case{0755, 0755}}) {
        SCOPED_TRACE(c.Before);
        Write("f.bin", "old");
        ASSERT_EQ(chmod(Path("f.bin").c_str(), c.Before), 0);
        EXPECT_FALSE(platform::files::ReplaceFile(Path("f.bin"), Bytes("new contents")));
        EXPECT_EQ(Mode("f.bin"), c.After);
        EXPECT_EQ(Read("f.bin"), "new contents");
    }
}

// The link stays where it is and the file it names is replaced, in the
// target's own folder.
TEST_F(FilesTest, SymbolicLinkKeepsPointingAtItsReplacedTarget)
{
    fs::create_directory(Folder / "real");
    fs::create_directory(Folder / "data");
    Write("real/f.bin", "old");
    ASSERT_EQ(chmod(Path("real/f.bin").c_str(), 0444), 0);
    fs::create_symlink("../real/f.bin", Folder / "data" / "link.bin");
    fs::create_symlink("link.bin", Folder / "data" / "f.bin");  // a link to a link

    EXPECT_FALSE(platform::files::ReplaceFile(Path("data/f.bin"), Bytes("new")));
    EXPECT_EQ(fs::read_symlink(Folder / "data" / "f.bin"), "link.bin");
    EXPECT_EQ(fs::read_symlink(Folder / "data" / "link.bin"), "../real/f.bin");
    EXPECT_EQ(Read("real/f.bin"), "new");
    EXPECT_EQ(Mode("real/f.bin"), 0644u);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder / "real"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder / "data"), fs::directory_iterator()), 2);
}

// A file that has gone is written anew. Each save writes a temporary file of
// its own, so one that another save left (or is writing) is not touched; only
// RemoveStaleTemporaries, which the lock holder calls, removes leftovers of
// the old fixed name and of our own pattern, and nothing else.
TEST_F(FilesTest, TemporaryFilesAreOwnAndOnlyLeftoversAreRemoved)
{
    Write("f.bin.saving", "left by an older version");
    Write("f.bin.saving.other1", "another save's temporary file");
    EXPECT_FALSE(platform::files::ReplaceFile(Path("f.bin"), Bytes("new")));
    EXPECT_EQ(Read("f.bin"), "new");
    EXPECT_EQ(Read("f.bin.saving"), "left by an older version");
    EXPECT_EQ(Read("f.bin.saving.other1"), "another save's temporary file");

    Write("g.bin.saving.x", "not one of the files named");
    Write("f.bin.savings", "not a temporary name");
    fs::create_directory(Folder / "f.bin.saving.dir");
    platform::files::RemoveStaleTemporaries(Folder.string(), {"f.bin", "h.bin"});
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(Folder))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"f.bin", "f.bin.saving.dir", "f.bin.savings", "g.bin.saving.x"}));
}

// A save's failure names the path of the call that failed: the temporary
// file for the temporary's calls, the folder for the folder's.
TEST_F(FilesTest, FailureNamesThePathOfTheFailedCall)
{
    Write("f.bin", "old");
    struct Case {
        int64_t Call;
        const char* Name;
        std::string Path;  // empty: the temporary file
    };
    // lstat, open, write, fchown, fchmod, fsync, close, rename, open, fsync, close
    for (const Case& c : {Case{1, "lstat", Path("f.bin")}, Case{2, "open", ""}, Case{3, "write", ""},
                          Case{5, "fchmod", ""}, Case{6, "fsync", ""}, Case{7, "close", ""},
                          Case{8, "rename", Path("f.bin")}, Case{10, "fsync (folder)", Folder.string()}}) {
        SCOPED_TRACE(c.Name);
        platform::files::SetFaultPlan({.FailAtCall = c.Call, .Errno = EIO});
        auto failure = platform::files::ReplaceFile(Path("f.bin"), Bytes("new"));
        platform::files::ClearFaultPlan();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Path, Path("f.bin"));
        EXPECT_EQ(failure->Call, c.Name);
        if (c.Path.empty()) {
            EXPECT_TRUE(platform::files::IsTemporaryName(fs::path(failure->CallPath).filename(), "f.bin"))
                << failure->CallPath;
            EXPECT_EQ(fs::path(failure->CallPath).parent_path(), Folder);
        } else {
            EXPECT_EQ(failure->CallPath, c.Path);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
    }
    // A failed change of owner is no failure.
    platform::files::SetFaultPlan({.FailAtCall = 4, .Errno = EPERM});
    EXPECT_FALSE(platform::files::ReplaceFile(Path("f.bin"), Bytes("newer")));
    platform::files::ClearFaultPlan();
    EXPECT_EQ(Read("f.bin"), "newer");
}

// The replaced file keeps its owner and group, where the system lets this
// process give them (root may give any).
TEST_F(FilesTest, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    Write("f.bin", "old");
    ASSERT_EQ(chown(Path("f.bin").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(platform::files::ReplaceFile(Path("f.bin"), Bytes("new")));
    struct stat info {};
    ASSERT_EQ(stat(Path("f.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(Read("f.bin"), "new");
}

// Only a regular file is opened for reading, and the open of a named pipe
// does not wait for a writer; a name that is not there is told apart from a
// file that is there but cannot be opened.
TEST_F(FilesTest, OnlyRegularFilesOpenForReading)
{
    Write("f.bin", "abc");
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
    fs::create_directory(Folder / "folder");
    fs::create_symlink("loop", Folder / "loop");
    fs::create_symlink("gone", Folder / "dangling");
    fs::create_symlink("f.bin", Folder / "link");
    struct Case {
        const char* Name;
        bool Opens, Missing;
        std::string Reason;
    };
    for (const Case& c :
         {Case{"f.bin", true, false, ""}, Case{"link", true, false, ""},
          Case{"pipe", false, false, "it is a named pipe, not a regular file"},
          Case{"folder", false, false, "it is a folder, not a regular file"},
          Case{"loop", false, false, std::strerror(ELOOP)}, Case{"dangling", false, true, std::strerror(ENOENT)},
          Case{"missing", false, true, std::strerror(ENOENT)}}) {
        SCOPED_TRACE(c.Name);
        platform::files::OpenFailure failure;
        const int32_t h = platform::files::LOpen(Path(c.Name), platform::files::ReadAccess, &failure);
        EXPECT_EQ(h != InvalidHandle, c.Opens);
        if (h != InvalidHandle) {
            platform::files::LClose(h);
            continue;
        }
        EXPECT_EQ(failure.Missing(), c.Missing);
        EXPECT_EQ(failure.Reason(), c.Reason);
    }
    EXPECT_EQ(platform::files::ReadRegularFile(Path("link"), 3), Bytes("abc"));
    EXPECT_FALSE(platform::files::ReadRegularFile(Path("f.bin"), 2)) << "larger than the limit";
    EXPECT_FALSE(platform::files::ReadRegularFile(Path("pipe"), 100));
}

// One lock holder per folder: a second lock, in this process or in another,
// is refused until the first is released; a folder that is not there is
// told apart.
TEST_F(FilesTest, FolderLockHasOneHolder)
{
    using State = platform::files::FolderLock::State;
    platform::files::FolderLock first, second;
    EXPECT_EQ(first.Take(Folder.string()), State::Locked);
    EXPECT_EQ(second.Take(Folder.string()), State::InUse);

    const pid_t child = fork();
    if (child == 0) {
        platform::files::FolderLock other;
        _exit(other.Take(Folder.string()) == State::InUse ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process took the lock";

    first.Release();
    EXPECT_EQ(second.Take(Folder.string()), State::Locked);
    EXPECT_EQ(first.Take(Path("missing")), State::Missing);
    Write("f.bin", "");
    EXPECT_EQ(first.Take(Path("f.bin")), State::Failed);
    EXPECT_EQ(first.Errno(), ENOTDIR);
}

// What failed is reported with the call and the system's reason, and the
// old file stays.
TEST_F(FilesTest, FailureNamesTheCallAndKeepsTheOldFile)
{
    Write("f.bin", "old");
    platform::files::SetFaultPlan({.FailAtCall = 1, .Errno = ENOSPC, .Persistent = true});
    auto failure = platform::files::ReplaceFile(Path("f.bin"), Bytes("new"));
    platform::files::ClearFaultPlan();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Path, Path("f.bin"));
    EXPECT_EQ(failure->Call, "lstat");
    EXPECT_EQ(failure->Errno, ENOSPC);
    EXPECT_EQ(failure->Reason, "No space left on device");
    EXPECT_FALSE(failure->Replaced);
    EXPECT_EQ(Read("f.bin"), "old");
}

// A target that is not a regular file (after its links) is left alone and
// reported: no temporary file is made, nothing is renamed over it.
TEST_F(FilesTest, TargetThatIsNotARegularFileIsLeftAlone)
{
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
    fs::create_directory(Folder / "folder");
    fs::create_symlink("pipe", Folder / "link");
    fs::create_symlink("loop", Folder / "loop");
    struct Case {
        const char* Name;
        const char* Call;
        std::string Reason;
        fs::file_type Type;
    };
    for (const Case& c : {Case{"pipe", "lstat", "it is a named pipe, not a regular file", fs::file_type::fifo},
                          Case{"folder", "lstat", "it is a folder, not a regular file", fs::file_type::directory},
                          Case{"link", "lstat", "it is a named pipe, not a regular file", fs::file_type::symlink},
                          Case{"loop", "readlink", std::strerror(ELOOP), fs::file_type::symlink}}) {
        SCOPED_TRACE(c.Name);
        auto failure = platform::files::ReplaceFile(Path(c.Name), Bytes("new"));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Path, Path(c.Name));
        EXPECT_EQ(failure->Call, c.Call);
        EXPECT_EQ(failure->Reason, c.Reason);
        EXPECT_FALSE(failure->Replaced);
        EXPECT_EQ(fs::symlink_status(Folder / c.Name).type(), c.Type);
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 4);
    }
}

}  // namespace
