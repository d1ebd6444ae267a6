// Faults injected through the file layer's seam, at every system call of a
// whole save and of a whole load, with the errors a full, failing, forbidden
// or read-only disk gives, once and from that call on.
//
// A save: every data file ends either exactly as it was or exactly new, the
// save names exactly the files it did not replace, it leaves no temporary
// file that the next save would not remove, and the next save, without the
// fault, writes every file anew.
//
// A load: an open or a read that fails refuses the file; no table is ever
// loaded with contents other than its file's.
#include "harness/round_trip.h"
#include "sample_folder.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "platform/files/replace_file.h"
#include "platform/files/system_calls.h"
#include "support/same_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>

using namespace reliability;
using platform::files::FaultPlan;

namespace {

const int SaveErrors[] = {ENOSPC, EIO, EACCES, EROFS};

std::string Describe(const FaultPlan& plan)
{
    return std::string(std::strerror(plan.Errno)) + (plan.Persistent ? " from call " : " at call ") +
           std::to_string(plan.FailAtCall);
}

std::string BaseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

class SaveFaultSweepTest : public ::testing::Test {
protected:
    // The folder is locked as the program locks it, so that each save may
    // remove what an earlier one left.
    void SetUp() override
    {
        Sample = PrepareSampleFolder(Scratch.Path());
        ASSERT_EQ(data::DataFolderLock().Take(Sample.Path), platform::files::FolderLock::State::Locked);
    }
    void TearDown() override
    {
        platform::files::ClearFaultPlan();
        data::DataFolderLock().Release();
    }

    // The eight data files and nothing else.
    std::vector<std::string> DataFileNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : Sample.Old)
            names.push_back(name);
        return names;
    }

    // Checks the folder after a save under plan; returns the number of
    // temporary files it left.
    int CheckAfterFaultySave(const FaultPlan& plan, const std::vector<data::FileFailure>& failures)
    {
        SCOPED_TRACE(Describe(plan));
        std::map<std::string, data::FileFailure> reported;
        for (const auto& failure : failures) {
            const std::string name = BaseName(failure.Path);
            EXPECT_EQ(failure.Path, Sample.Path + name);
            EXPECT_TRUE(reported.emplace(name, failure).second) << name << " reported twice";
            EXPECT_EQ(failure.Errno, plan.Errno) << name << ", " << failure.Call;
            EXPECT_EQ(failure.Reason, std::strerror(plan.Errno)) << name;
        }
        EXPECT_PRED_FORMAT2(test::SameBytes, ReadBytes(Sample.Path + data::CountryFileName),
                            Sample.Old.at(data::CountryFileName));

        size_t firstReported = SaveOrder().size();
        for (size_t i = 0; i < SaveOrder().size(); ++i) {
            const std::string& name = SaveOrder()[i];
            const auto now = ReadBytes(Sample.Path + name);
            const bool isOld = now == Sample.Old.at(name), isNew = now == Sample.New.at(name);
            const auto failure = reported.find(name);
            const bool wasReported = failure != reported.end();
            EXPECT_TRUE(isOld || isNew) << name << " is neither its old nor its new contents: data lost";
            if (isOld) {
                EXPECT_TRUE(wasReported && !failure->second.Replaced)
                    << name << " was not replaced but not reported so";
            }
            if (isNew && wasReported) {
                EXPECT_TRUE(failure->second.Replaced) << name << " was replaced but reported as unchanged";
            }
            if (wasReported)
                firstReported = std::min(firstReported, i);
            // From a persistent fault on, every later file fails too.
            if (plan.Persistent && i > firstReported) {
                EXPECT_TRUE(wasReported) << name << " saved after the fault had become permanent";
            }
        }
        // One failed call spoils at most one file; a call that comes after
        // the file is replaced and flushed (closing the folder) spoils none.
        if (!plan.Persistent) {
            EXPECT_LE(failures.size(), 1u);
        }

        int temporaries = 0;
        std::set<std::string> allowed(SaveOrder().begin(), SaveOrder().end());
        for (const auto& name : ListFolder(Sample.Path)) {
            if (Sample.Old.count(name))
                continue;
            const bool temporary = std::any_of(allowed.begin(), allowed.end(), [&](const std::string& file) {
                return platform::files::IsTemporaryName(name, file);
            });
            EXPECT_TRUE(temporary) << "a stray file " << name << " was left in the Data folder";
            temporaries += temporary ? 1 : 0;
        }
        // A save that fails once cleans up after itself.
        if (!plan.Persistent) {
            EXPECT_EQ(temporaries, 0);
        }
        return temporaries;
    }

    test::TempFolder Scratch{test::TempFolder::Place::InMemory};
    SampleFolder Sample;
};

TEST_F(SaveFaultSweepTest, EveryFailedCallLeavesEachFileOldOrNew)
{
    RestoreOld(Sample);
    platform::files::SetFaultPlan({});
    ASSERT_TRUE(data::SaveDataFiles().empty());
    const int64_t calls = platform::files::SystemCallCount();
    ASSERT_GE(calls, 7 * 5) << "each file needs at least its create, write, flush, close and rename";
    for (const auto& name : SaveOrder())
        ASSERT_PRED_FORMAT2(test::SameBytes, ReadBytes(Sample.Path + name), Sample.New.at(name)) << name;

    int tried = 0, leftTemporaries = 0;
    for (int error : SaveErrors) {
        for (bool persistent : {false, true}) {
            for (int64_t call = 1; call <= calls; ++call) {
                RestoreOld(Sample);
                const FaultPlan plan{call, error, persistent};
                platform::files::SetFaultPlan(plan);
                const auto failures = data::SaveDataFiles();
                platform::files::ClearFaultPlan();
                leftTemporaries += CheckAfterFaultySave(plan, failures);
                ++tried;

                const auto again = data::SaveDataFiles();
                EXPECT_TRUE(again.empty()) << Describe(plan) << ": the save after it failed";
                for (const auto& name : SaveOrder())
                    EXPECT_PRED_FORMAT2(test::SameBytes, ReadBytes(Sample.Path + name), Sample.New.at(name))
                        << Describe(plan) << ", then " << name;
                EXPECT_EQ(ListFolder(Sample.Path), DataFileNames())
                    << Describe(plan) << ": left over after the next save";
                if (HasFailure())
                    return;
            }
        }
    }
    std::printf(
        "save faults: %d injected into %lld calls of a save, none lost data; %d temporary files left, "
        "all removed by the next save\n",
        tried, (long long)calls, leftTemporaries);
    RecordProperty("faults", tried);
}

// A load that meets a failing call refuses the file with a located error (a
// failed open or fstat as well as a failed read), or, when the system says
// the file is not there, finds no file: the table is empty and the file is
// left out of the next save. Never a table that is short.
TEST_F(SaveFaultSweepTest, EveryFailedReadRefusesTheFileOrLeavesItOut)
{
    RestoreOld(Sample);
    std::map<DataFileKind, std::vector<std::string>> clean;
    data::ResetTables();
    platform::files::SetFaultPlan({});
    data::LoadDataFiles();
    const int64_t calls = platform::files::SystemCallCount();
    for (const auto& info : DataFiles())
        clean[info.Kind] = DumpTable(info.Kind);

    int tried = 0, refused = 0, leftOut = 0;
    for (int error : {EIO, EACCES}) {
        for (bool persistent : {false, true}) {
            for (int64_t call = 1; call <= calls; ++call) {
                const FaultPlan plan{call, error, persistent};
                SCOPED_TRACE(Describe(plan));
                data::ResetTables();
                platform::files::SetFaultPlan(plan);
                std::string refusedFile;
                try {
                    data::LoadDataFiles();
                } catch (const data::DataFileError& e) {
                    refusedFile = e.File;
                    EXPECT_TRUE(e.What == data::DataFileError::Kind::ReadFailed ||
                                e.What == data::DataFileError::Kind::CannotOpen)
                        << e.what();
                    EXPECT_NE(std::string(e.what()).find("\"" + e.File + "\""), std::string::npos) << e.what();
                    ++refused;
                }
                platform::files::ClearFaultPlan();
                ++tried;
                for (const auto& info : DataFiles()) {
                    if (info.FileName == refusedFile) {
                        EXPECT_TRUE(DumpTable(info.Kind).empty()) << info.FileName << " refused but not emptied";
                        break;  // the load stops at a refused file
                    }
                    if (!data::WasLoaded(info.FileName)) {
                        EXPECT_TRUE(DumpTable(info.Kind).empty()) << info.FileName;
                        ++leftOut;
                        continue;
                    }
                    EXPECT_EQ(DumpTable(info.Kind), clean[info.Kind]) << info.FileName << " loaded different contents";
                }
                if (HasFailure())
                    return;
            }
        }
    }
    std::printf(
        "load faults: %d injected into %lld calls of a load: %d refused, %d files left out unopened, "
        "no table loaded short\n",
        tried, (long long)calls, refused, leftOut);
}

}  // namespace
