// The hair style tables: the photofit art's constants and the copy the face
// editor holds.
#include "editor_test_support.h"
#include "face_editor_probe.h"

#include "art/photofit/hair_tables.h"
#include "data/shared_values.h"
#include "editors/player_editors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using art::photofit::HairRow;
using art::photofit::RaceHairTable;

struct Spot {
    int Race;
    int Row;
    int TopHair;
    int BackHair;
};

// Rows at the ends of the short and long runs, and the first four rows that
// every race shares.
const Spot Spots[] = {
    {0, 21, 32, 6}, {0, 22, 2, 3},  {0, 41, 32, 4}, {1, 16, 38, 6}, {1, 17, 41, 5}, {1, 22, 45, 1}, {2, 22, 32, 6},
    {2, 23, 2, 3},  {2, 41, 32, 3}, {3, 20, 49, 6}, {3, 21, 7, 4},  {3, 29, 49, 4}, {4, 22, 32, 6}, {4, 23, 2, 3},
    {4, 43, 32, 4}, {0, 0, 1, 6},   {0, 1, 4, 6},   {0, 2, 5, 6},   {0, 3, 6, 6},   {1, 0, 1, 6},   {1, 1, 4, 6},
    {1, 2, 5, 6},   {1, 3, 6, 6},   {2, 0, 1, 6},   {2, 1, 4, 6},   {2, 2, 5, 6},   {2, 3, 6, 6},   {3, 0, 1, 6},
    {3, 1, 4, 6},   {3, 2, 5, 6},   {3, 3, 6, 6},   {4, 0, 1, 6},   {4, 1, 4, 6},   {4, 2, 5, 6},   {4, 3, 6, 6},
};

// The copy is the one a real dialog fills when it is created.
class HairTablesTest : public testing::Test {
protected:
    void SetUp() override
    {
        editors_test::SetPlayers({editors_test::SamplePlayer()});
        editors::SelectedPlayer = 1;
        data::GraphicsPath = "/nonexistent/brv-graphics/";
        Dialog = std::make_unique<editors::frmPlayerFaceEditor>(nullptr);
    }
    const editors::HairTables& Copy() { return editors::FaceEditorProbe::Hair(*Dialog); }

    std::unique_ptr<editors::frmPlayerFaceEditor> Dialog;
};

TEST_F(HairTablesTest, SpotValuesInBothTheConstantsAndTheDialogsCopy)
{
    for (const Spot& s : Spots) {
        SCOPED_TRACE(testing::Message() << "race " << s.Race << " row " << s.Row);
        for (auto table : {RaceHairTable(s.Race), editors::RaceHairTable(Copy(), s.Race)}) {
            ASSERT_LT(s.Row, static_cast<int>(table.size()));
            EXPECT_EQ(table[s.Row][0], s.TopHair);
            EXPECT_EQ(table[s.Row][1], s.BackHair);
        }
    }
}

TEST_F(HairTablesTest, LimitsAndRowCountsPerRace)
{
    const int lastShort[] = {21, 16, 22, 20, 22};
    const int lastLong[] = {41, 22, 41, 29, 43};
    for (int race = 0; race < 5; ++race) {
        SCOPED_TRACE(race);
        EXPECT_EQ(Copy().LastShortHair[race], lastShort[race]);
        EXPECT_EQ(Copy().LastLongHair[race], lastLong[race]);
        EXPECT_EQ(editors::RaceHairTable(Copy(), race).size(), size_t(lastLong[race] + 1));
        EXPECT_TRUE(std::ranges::equal(editors::RaceHairTable(Copy(), race), RaceHairTable(race)));
    }
    // AsianHair ends at row 41; there is no table beyond race 4.
    EXPECT_EQ(Copy().AsianHair.size(), 42u);
    EXPECT_TRUE(RaceHairTable(5).empty());
    EXPECT_TRUE(editors::RaceHairTable(Copy(), -1).empty());
}

// Short styles show no back hair and have their own top hair; each long style
// adds back hair to the top hair of one of the race's short styles.
TEST(HairTables, LongStylesReuseShortTopsWithBackHair)
{
    const size_t distinctTops[] = {22, 17, 23, 21, 23};
    for (int race = 0; race < 5; ++race) {
        SCOPED_TRACE(race);
        const auto table = RaceHairTable(race);
        const int lastShort = art::photofit::LastShortHair[race];
        std::set<int> shortTops;
        for (int row = 0; row <= lastShort; ++row) {
            EXPECT_EQ(table[row][1], 6) << "row " << row;
            EXPECT_TRUE(shortTops.insert(table[row][0]).second) << "row " << row;
        }
        for (size_t row = lastShort + 1; row < table.size(); ++row) {
            EXPECT_GE(table[row][1], 1) << "row " << row;
            EXPECT_LE(table[row][1], 5) << "row " << row;
            EXPECT_TRUE(shortTops.count(table[row][0])) << "row " << row;
        }
        EXPECT_EQ(shortTops.size(), distinctTops[race]);
    }
    // Only the Afro-Caribbean styles use back-hair image 5, and they never use 3 or 4.
    for (int race = 0; race < 5; ++race)
        for (const HairRow& row : RaceHairTable(race)) {
            if (race == 1) {
                EXPECT_TRUE(row[1] == 1 || row[1] == 2 || row[1] == 5 || row[1] == 6);
            } else {
                EXPECT_NE(row[1], 5);
            }
        }
    for (size_t row = 21; row < art::photofit::OrientalHair.size(); ++row)
        EXPECT_EQ(art::photofit::OrientalHair[row][1], 4);
}

}  // namespace
