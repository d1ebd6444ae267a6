// The stand-ins for the Windows file calls, and the atomic replacement of a
// file: its permissions, symbolic links, and a temporary file left behind.
#include "platform/files/file_handles.h"
#include "platform/files/replace_file.h"
#include "platform/files/system_calls.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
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

// A file that has gone is written anew; a temporary file that an earlier,
// interrupted save left behind is replaced, not appended to.
TEST_F(FilesTest, MissingFileIsCreatedAndStaleTemporaryFileRemoved)
{
    Write(platform::files::TemporaryPathFor("f.bin"), "a stale, longer temporary file");
    EXPECT_FALSE(platform::files::ReplaceFile(Path("f.bin"), Bytes("new")));
    EXPECT_EQ(Read("f.bin"), "new");
    EXPECT_FALSE(fs::exists(Path(platform::files::TemporaryPathFor("f.bin"))));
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

    fs::remove(Folder / "f.bin");
    fs::create_directory(Folder / "f.bin");  // rename cannot put a file over a folder
    failure = platform::files::ReplaceFile(Path("f.bin"), Bytes("new"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Call, "rename");
    EXPECT_TRUE(fs::is_directory(Folder / "f.bin"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

}  // namespace
