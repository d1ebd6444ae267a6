// The sample worlds as the editor sees them: written by the tool's library,
// loaded back by the data layer's own readers.
#include "sample_data/data_folder.h"
#include "sample_data/worlds.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "support/same_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace data;

namespace {

// These tests take the sample worlds on a round trip through disk. A fill function puts a world
// into the global tables, Write saves them into a folder of the running test, and Load empties the
// tables and reads that folder back, so the checks see only what the files hold. The byte tests
// compare whole folders through Files instead. The tables and DataPath are shared by the whole
// process, so the order fill, Write, Load matters. Records are numbered from 1, while the
// DivisionIndex and ClubIndex stored in them count from 0.
std::vector<uint8_t> FileBytes(const fs::path& path)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an
    // empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SampleData : public ::testing::Test {
protected:
    void TearDown() override { ResetTables(); }

    // Writes the tables into Root/name and returns the folder.
    fs::path Write(const std::string& name)
    {
        fs::path folder = Root / name;
        auto failures = sample_data::WriteDataFolder(folder.string());
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(failures.empty()) << failures.front().Path << ": " << failures.front().Reason;
        return folder;
    }

    static void Load(const fs::path& folder)
    {
        // Must come before loading: otherwise records left by the fill function could pass for
        // loaded ones.
        ResetTables();
        // LoadDataFiles takes no argument, so the folder reaches it through this global, which has
        // to be set first.
        DataPath = folder.string() + "/";
        LoadDataFiles();
    }

    static std::map<std::string, std::vector<uint8_t>> Files(const fs::path& folder)
    {
        // Keyed by file name, so one == between two maps compares every listed file's contents,
        // and gtest can print the difference.
        std::map<std::string, std::vector<uint8_t>> files;
        for (const char* name : sample_data::DataFileNames)
            files[name] = FileBytes(folder / name);
        return files;
    }

    test::TempFolder Temp{test::TempFolder::Place::Temporary, "brv-sample-data"};
    const fs::path Root = fs::path(Temp.Path()).parent_path();  // without the trailing '/'
};

// True if at least one listed country has this id. An id that only an unlisted country carries
// counts as not found.
bool ListedId(uint8_t id)
{
    for (int32_t i = 1; i <= CountryCount; ++i)
        if (Countries[size_t(i)].Id == id && Countries[size_t(i)].Listed)
            return true;
    return false;
}

TEST_F(SampleData, SmallWorldLoadsBackAsALittleGameWorld)
{
    sample_data::FillSmallWorld();
    Load(Write("small"));

    EXPECT_EQ(CountryCount, 5);
    EXPECT_EQ(DivisionCount, 9);
    EXPECT_EQ(ClubCount, 36);
    EXPECT_EQ(CupCount, 6);
    EXPECT_EQ(ShieldCount, 4);
    EXPECT_EQ(PlayoffCount, 4);
    EXPECT_EQ(FedCupCount, 2);

    // Distinct ids, one country unlisted, and no tree-build step.
    std::set<uint8_t> ids;
    int unlisted = 0;
    for (int32_t i = 1; i <= CountryCount; ++i) {
        ids.insert(Countries[size_t(i)].Id);
        // The comparison adds 1 for an unlisted country and 0 for a listed one.
        unlisted += Countries[size_t(i)].Listed == 0;
    }
    // A set drops duplicates, so its size equals the count only when no two countries share an id.
    EXPECT_EQ(ids.size(), size_t(CountryCount));
    EXPECT_EQ(unlisted, 1);
    EXPECT_NE(Countries[size_t(CountryCount)].Id, 55);

    // A division may belong to any country, the unlisted one included. The cups, shields and
    // play-offs below are held to a listed one.
    for (int32_t d = 1; d <= DivisionCount; ++d)
        EXPECT_TRUE(ids.count(Divisions[size_t(d)].CountryId)) << "division " << d;
    for (int32_t k = 1; k <= CupCount; ++k)
        EXPECT_TRUE(ListedId(Cups[size_t(k)].CountryId)) << "cup " << k;
    for (int32_t k = 1; k <= ShieldCount; ++k)
        EXPECT_TRUE(ListedId(Shields[size_t(k)].CountryId)) << "shield " << k;
    for (int32_t k = 1; k <= PlayoffCount; ++k)
        EXPECT_TRUE(ListedId(Playoffs[size_t(k)].CountryId)) << "play-off " << k;
    for (int32_t c = 1; c <= ClubCount; ++c) {
        EXPECT_GE(Clubs[size_t(c)].DivisionIndex, 0);
        // The index counts from 0: with 9 divisions the valid values are 0 to 8, and 8 means
        // Divisions[9].
        EXPECT_LT(Clubs[size_t(c)].DivisionIndex, DivisionCount);
        EXPECT_LE(Clubs[size_t(c)].Name.Text.size(), 12u);
    }

    // Squads of 15 to 30, faces and statistics within the editors' lists.
    const int lastLongHair[5] = {41, 22, 41, 29, 43};
    const int lastColour[5] = {4, 1, 1, 1, 2};
    // Counted by the players' own ClubIndex, so squad[0] belongs to Clubs[1]. That is why the
    // messages further down print c + 1.
    std::vector<int> squad(size_t(ClubCount), 0);
    for (int32_t i = 1; i <= PlayerCount; ++i) {
        const Player& p = Players[size_t(i)];
        SCOPED_TRACE("player " + std::to_string(i));
        // ASSERT rather than EXPECT: an index out of range must end the test before it is used to
        // write into squad.
        ASSERT_GE(p.ClubIndex, 0);
        ASSERT_LT(p.ClubIndex, ClubCount);
        ++squad[size_t(p.ClubIndex)];
        // Fatal for the same reason, since RaceIndex picks an entry from the two five-element
        // arrays.
        ASSERT_LE(p.RaceIndex, 4);
        EXPECT_LE(p.HairColourIndex, lastColour[p.RaceIndex]);
        EXPECT_LE(p.HairStyleIndex, lastLongHair[p.RaceIndex]);
        EXPECT_LE(p.EyesIndex, 4);
        EXPECT_LE(p.ChinIndex, 11);
        EXPECT_LE(p.MouthIndex, 6);
        EXPECT_LE(p.NoseIndex, 5);
        EXPECT_LE(p.BeardIndex, 6);
        EXPECT_LE(p.BackgroundIndex, 7);
        EXPECT_GE(p.Age, 16);
        EXPECT_LE(p.Age, 44);
        EXPECT_LT(p.NationalityIndex, CountryCount);
        EXPECT_LE(p.Position, 3);
        EXPECT_LE(p.PreferredFoot, 1);
        EXPECT_LE(p.Temperament, 9);
        for (uint8_t v : {p.Pace, p.Strength, p.Flair}) {
            EXPECT_GE(v, 25);
            EXPECT_LE(v, 99);
        }
        for (uint8_t v : {p.Handling, p.Tackling, p.Passing, p.Shooting, p.Heading}) {
            EXPECT_GE(v, 10);
            EXPECT_LE(v, 99);
        }
        EXPECT_LE(p.Surname.Text.size(), 30u);
    }
    // A club that no player names still has its entry of 0 in squad, so it fails the lower bound
    // instead of being passed over.
    for (int32_t c = 0; c < ClubCount; ++c) {
        EXPECT_GE(squad[size_t(c)], 15) << "club " << c + 1;
        EXPECT_LE(squad[size_t(c)], 30) << "club " << c + 1;
    }
}

TEST_F(SampleData, SmallWorldTextsHoldWindows1252LettersAndInitials)
{
    sample_data::FillSmallWorld();
    Load(Write("small"));

    std::string texts;
    for (int32_t i = 1; i <= CountryCount; ++i)
        texts += Countries[size_t(i)].Name.Text + Countries[size_t(i)].Nationality.Text;
    for (int32_t i = 1; i <= DivisionCount; ++i)
        texts += Divisions[size_t(i)].Name.Text;
    for (int32_t i = 1; i <= FedCupCount; ++i)
        texts += FedCups[size_t(i)].Name.Text;
    for (int32_t i = 1; i <= ClubCount; ++i)
        texts += Clubs[size_t(i)].Name.Text;
    // Kept apart from the other texts because the surnames alone must also hold a letter beyond
    // ASCII.
    std::string surnames;
    int noInitial = 0;
    for (int32_t i = 1; i <= PlayerCount; ++i) {
        surnames += Players[size_t(i)].Surname.Text;
        // An initial that starts with "@" marks a player without one.
        noInitial += Players[size_t(i)].Initial[0] == '@';
    }
    // é, ü and ñ as the game stores them: single bytes of Windows-1252.
    for (char letter : {'\xE9', '\xFC', '\xF1'})
        EXPECT_NE((texts + surnames).find(letter), std::string::npos) << int(uint8_t(letter));
    // The cast matters where char is signed: \xE9 would then be -23 and never exceed 0x7F.
    EXPECT_TRUE(std::any_of(surnames.begin(), surnames.end(), [](char c) { return uint8_t(c) > 0x7F; }));
    // Together with the next check this demands both kinds of player, some with an initial and
    // some without.
    EXPECT_GT(noInitial, 0);
    EXPECT_LT(noInitial, PlayerCount);
}

TEST_F(SampleData, FullWorldFillsEveryTableToItsCapacity)
{
    sample_data::FillFullWorld();
    Load(Write("full"));

    EXPECT_EQ(CountryCount, CountryCapacity);
    EXPECT_EQ(DivisionCount, DivisionCapacity);
    EXPECT_EQ(FedCupCount, FedCupCapacity);
    EXPECT_EQ(CupCount, CupCapacity);
    EXPECT_EQ(ShieldCount, ShieldCapacity);
    EXPECT_EQ(PlayoffCount, PlayoffCapacity);
    EXPECT_EQ(ClubCount, ClubCapacity);
    EXPECT_EQ(PlayerCount, PlayerCapacity);
    // Full tables are not enough: the lists inside each record must be at their limits too.
    for (int32_t k = 1; k <= CupCount; ++k) {
        EXPECT_EQ(Cups[size_t(k)].EntryCount, MaxCupEntries);
        EXPECT_EQ(Cups[size_t(k)].Tail.ItemCount, MaxItems);
    }
    for (int32_t k = 1; k <= ShieldCount; ++k)
        EXPECT_EQ(Shields[size_t(k)].Tail.ItemCount, MaxItems);
    for (int32_t k = 1; k <= PlayoffCount; ++k)
        EXPECT_EQ(Playoffs[size_t(k)].Tail.ItemCount, MaxItems);
    for (int32_t k = 1; k <= FedCupCount; ++k) {
        const FedCup& f = FedCups[size_t(k)];
        EXPECT_EQ(f.List1Count, MaxFedCupListBytes);
        EXPECT_EQ(f.List2Count, MaxFedCupListBytes);
        EXPECT_EQ(f.List3Count, MaxFedCupListBytes);
        EXPECT_EQ(f.Tail.ItemCount, MaxItems);
    }
    std::set<uint8_t> ids;
    for (int32_t i = 1; i <= CountryCount; ++i)
        ids.insert(Countries[size_t(i)].Id);
    EXPECT_EQ(ids.size(), size_t(CountryCount));
    // The small world's test expects the opposite of its last country.
    EXPECT_EQ(Countries[size_t(CountryCount)].Id, 55);

    // Every club in a division that exists, every player in a club that does.
    std::set<int32_t> divisionsUsed, clubsUsed;
    for (int32_t c = 1; c <= ClubCount; ++c)
        divisionsUsed.insert(Clubs[size_t(c)].DivisionIndex);
    for (int32_t p = 1; p <= PlayerCount; ++p)
        clubsUsed.insert(Players[size_t(p)].ClubIndex);
    // With the two checks below this proves that no division is without a club. For 9 divisions,
    // nine distinct values from 0 to 8 can only be 0, 1, 2 and so on up to 8.
    EXPECT_EQ(divisionsUsed.size(), size_t(DivisionCount));
    // A std::set is sorted, so begin() is the lowest index used and rbegin() the highest.
    EXPECT_EQ(*divisionsUsed.begin(), 0);
    EXPECT_EQ(*divisionsUsed.rbegin(), DivisionCount - 1);
    EXPECT_GE(*clubsUsed.begin(), 0);
    EXPECT_LT(*clubsUsed.rbegin(), ClubCount);
    // Unlike the divisions, some clubs may have no players. The division rounds down: 36 clubs
    // give 32, so at least 33 would have to be used.
    EXPECT_GT(clubsUsed.size(), size_t(ClubCount) * 9 / 10);
}

// The files are exactly what the editor's own writers make of them.
TEST_F(SampleData, WorldsComeBackByteForByteThroughTheEditorsWriters)
{
    for (auto fill : {sample_data::FillSmallWorld, sample_data::FillFullWorld}) {
        fill();
        fs::path folder = Write(fill == sample_data::FillSmallWorld ? "small" : "full");
        auto written = Files(folder);
        Load(folder);
        EXPECT_TRUE(SaveDataFiles().empty());
        EXPECT_PRED_FORMAT2(test::SameBytes, sample_data::CountryFileBytes(), written[CountryFileName]);
        EXPECT_EQ(Files(folder), written);
    }
}

// The worlds are filled in turn without a reset between them, so anything a fill function leaves
// standing from the other world would change the second set of bytes.
TEST_F(SampleData, WritingTwiceGivesTheSameBytes)
{
    sample_data::FillSmallWorld();
    auto small = Files(Write("small-1"));
    sample_data::FillFullWorld();
    auto full = Files(Write("full-1"));

    // Filled again over the other world's tables.
    sample_data::FillSmallWorld();
    EXPECT_EQ(Files(Write("small-2")), small);
    sample_data::FillFullWorld();
    EXPECT_EQ(Files(Write("full-2")), full);
    // Guards the test itself: if both worlds gave the same files, leftovers of one could not show
    // up in the other.
    EXPECT_NE(small, full);
}

}  // namespace
