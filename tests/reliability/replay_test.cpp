// Every file of the fuzz targets' seed corpus and of their regressions goes
// through its reader with the round-trip property, so that what the long
// fuzzing runs found and what the seeds pin down is checked on every build.
// A seed named "refused-..." must be refused; other seeds must load.
#include "harness/round_trip.h"

#include "data/shared_values.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace reliability;

namespace reliability {
void PrintTo(const DataFileInfo& info, std::ostream* out)
{
    *out << info.FileName;
}
}  // namespace reliability

namespace {

const std::string FuzzDir = BRV_FUZZ_DIR;

class ReplayTest : public ::testing::TestWithParam<DataFileInfo> {
protected:
    void SetUp() override { data::DataPath = Scratch.Path(); }
    test::TempFolder Scratch{test::TempFolder::Place::InMemory};

    // Returns how many files were replayed.
    int Replay(const std::string& folder, bool seeds)
    {
        int replayed = 0;
        for (const auto& name : ListFolder(folder)) {
            SCOPED_TRACE(folder + "/" + name);
            const auto bytes = ReadBytes(folder + "/" + name);
            if (!bytes) {
                ADD_FAILURE() << "cannot read it";
                continue;
            }
            const auto result = CheckRoundTrip(GetParam().Kind, *bytes);
            EXPECT_EQ(result.Violation, "");
            if (seeds) {
                const bool refused = name.starts_with("refused-");
                EXPECT_EQ(result.Accepted, !refused)
                    << (result.Refusal ? result.Refusal->what() : "the reader accepted it");
            }
            ++replayed;
        }
        return replayed;
    }
};

TEST_P(ReplayTest, CorpusAndRegressionsKeepTheRoundTrip)
{
    const std::string corpus = FuzzDir + "/corpus/" + GetParam().Folder;
    const std::string regressions = FuzzDir + "/regressions/" + GetParam().Folder;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    EXPECT_GT(Replay(corpus, true), 0) << "no seed in " << corpus;
    if (std::filesystem::is_directory(regressions))
        Replay(regressions, false);
}

INSTANTIATE_TEST_SUITE_P(EachDataFile, ReplayTest, ::testing::ValuesIn(DataFiles()),
                         [](const auto& info) { return std::string(info.param.Folder); });

}  // namespace
