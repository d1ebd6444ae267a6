// Saving: which files a save writes, and that a save cut short by a failing
// system call leaves every file either as it was or wholly new, says which
// files were not saved, and leaves no temporary file behind.
#include "formats.h"
#include "test_support.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "platform/files/replace_file.h"
#include "platform/files/system_calls.h"
#include "support/same_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>

namespace {

using test::ByteVector;

// A file missing at start-up loads as an empty table and is not created by
// a save; a file read at start-up and deleted since is written anew.
TEST(Save, WritesTheFilesThatStartUpRead)
{
    test::DataFolder folder;
    for (const auto& format : test::Formats())
        if (format.File != std::string(data::ShieldFileName))
            folder.Write(format.File, test::BuildFile(format, 3));
    data::LoadDataFiles();
    EXPECT_EQ(data::ShieldCount, 0);
    folder.Remove(data::CupFileName);

    EXPECT_TRUE(data::SaveDataFiles().empty());
    EXPECT_FALSE(folder.Exists(data::ShieldFileName));
    EXPECT_PRED_FORMAT2(test::SameBytes, folder.Read(data::CupFileName),
                        test::BuildFile(test::FormatOf(data::CupFileName), 3));
}

// Saves in a row reuse their buffers, and a first save starts from the size
// the file had when loaded: each file is written whole and exact whether a
// rename has made it longer or shorter since.
TEST(Save, SavesInARowWriteEachFileExactlyAsItNowIs)
{
    test::DataFolder folder;
    std::map<std::string, ByteVector> files;
    for (const auto& format : test::Formats()) {
        files[format.File] = test::BuildFile(format, 3);
        folder.Write(format.File, files[format.File]);
    }
    data::LoadDataFiles();
    for (const std::string& name : {std::string("A much longer name: 25 ch"), std::string("X"), std::string("Mid")}) {
        SCOPED_TRACE(name);
        for (const auto& format : test::WritableFormats())
            format.Rename(2, name);
        ASSERT_TRUE(data::SaveDataFiles().empty());
        for (const auto& format : test::WritableFormats()) {
            const ByteVector& file = files[format.File];
            const size_t at = 4 + size_t(format.RecordSize(1)) + format.NameOffset;
            test::Cursor old(file, at);
            const size_t oldEnd = at + 4 + old.Text().size();
            test::Bytes expected;
            expected.Raw(ByteVector(file.begin(), file.begin() + long(at)));
            expected.Text(name);
            expected.Raw(ByteVector(file.begin() + long(oldEnd), file.end()));
            EXPECT_PRED_FORMAT2(test::SameBytes, folder.Read(format.File), expected.Data) << format.File;
        }
    }
}

// A file's staged bytes keep what they hold as their room grows from
// ordinary memory into huge pages and on, and pass whole to a std::vector.
TEST(Save, StagedBytesKeepTheirContentsAsTheirRoomGrows)
{
    auto byteAt = [](size_t i) { return uint8_t(i * 7 + i / 4096); };
    data::FileBytes bytes;
    for (size_t size : {size_t(1000), size_t(600'000), size_t(2'200'000), size_t(5'000'000), size_t(30)}) {
        SCOPED_TRACE(size);
        const size_t kept = bytes.size();
        bytes.resize(size);
        for (size_t i = kept; i < size; ++i)
            bytes[i] = byteAt(i);
        ByteVector expected(size);
        for (size_t i = 0; i < size; ++i)
            expected[i] = byteAt(i);
        const ByteVector copy = bytes;
        EXPECT_PRED_FORMAT2(test::SameBytes, copy, expected);
    }
}

TEST(Save, FailureAtAnySystemCallLeavesEachFileOldOrNewAndNamesTheOldOnes)
{
    test::DataFolder folder(test::DataFolder::Place::InMemory);
    std::map<std::string, ByteVector> before, after;
    for (const auto& format : test::Formats()) {
        before[format.File] = test::BuildFile(format, 3);
        folder.Write(format.File, before[format.File]);
    }
    data::LoadDataFiles();
    for (const auto& format : test::WritableFormats())
        format.Rename(2, "Renamed");
    ASSERT_TRUE(data::SaveDataFiles().empty());
    for (const auto& format : test::WritableFormats()) {
        after[format.File] = folder.Read(format.File);
        ASSERT_FALSE(after[format.File] == before[format.File]) << format.File;
    }

    // Checks the folder after a save and returns the files still old.
    const auto check = [&](const std::vector<data::FileFailure>& failures, int error) {
        std::set<std::string> old, reported;
        for (const auto& name : folder.Names())
            EXPECT_EQ(name.find(".saving"), std::string::npos) << name;
        EXPECT_PRED_FORMAT2(test::SameBytes, folder.Read(data::CountryFileName), before[data::CountryFileName]);
        for (const auto& format : test::WritableFormats()) {
            ByteVector now = folder.Read(format.File);
            if (now == before[format.File])
                old.insert(format.File);
            else
                EXPECT_PRED_FORMAT2(test::SameBytes, now, after[format.File])
                    << format.File << " is neither old nor new";
        }
        EXPECT_LE(failures.size(), 1u);
        for (const auto& failure : failures) {
            const std::string file = failure.Path.substr(folder.Path.size());
            EXPECT_EQ(failure.Path, folder.Path + file);
            EXPECT_EQ(failure.Errno, error);
            EXPECT_EQ(failure.Reason, std::strerror(error));
            // A failed flush of the folder comes after the rename: the file is new.
            EXPECT_EQ(failure.Replaced, !old.contains(file)) << file << " " << failure.Call;
            if (!failure.Replaced)
                reported.insert(file);
        }
        EXPECT_EQ(old, reported);
    };

    std::set<std::string> failedCalls;
    for (int error : {ENOSPC, EACCES}) {
        for (int64_t call = 1;; ++call) {
            SCOPED_TRACE("call " + std::to_string(call) + ", " + std::strerror(error));
            for (const auto& [name, bytes] : before)
                folder.Write(name, bytes);
            platform::files::SetFaultPlan({.FailAtCall = call, .Errno = error});
            const auto failures = data::SaveDataFiles();
            const bool reached = platform::files::SystemCallCount() >= call;
            platform::files::ClearFaultPlan();
            check(failures, error);
            for (const auto& failure : failures)
                failedCalls.insert(failure.Call);
            if (!reached) {
                EXPECT_TRUE(failures.empty());
                EXPECT_GT(call, 70);  // seven files of some ten calls each
                break;
            }
            // Nothing stands in the way of the next save.
            const auto again = data::SaveDataFiles();
            EXPECT_TRUE(again.empty());
            check(again, 0);
            ASSERT_FALSE(HasFailure());
        }
    }
    EXPECT_EQ(failedCalls, (std::set<std::string>{"lstat", "open", "write", "fchmod", "fsync", "close", "rename",
                                                  "open (folder)", "fsync (folder)"}));
}

}  // namespace
