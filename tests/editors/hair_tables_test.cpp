// The hair style tables as the face editor holds them.
#include "editor_test_support.h"
#include "face_editor_probe.h"

#include "data/shared_values.h"
#include "editors/player_editors.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using editors::HairRow;
using editors::RaceHairTable;

namespace {

// Builds the dialog without showing it, so the tables are read as the constructor leaves them.
// Tables() returns a reference into the dialog, which the fixture keeps alive for the whole test.
class HairTablesTest : public testing::Test {
protected:
    void SetUp() override
    {
        editors_test::SetPlayers({editors_test::SamplePlayer()});
        editors::SelectedPlayer = 1;
        data::GraphicsPath = "/nonexistent/brv-graphics/";
        Dialog = std::make_unique<editors::frmPlayerFaceEditor>(nullptr);
    }
    const editors::HairTables& Tables() { return editors::FaceEditorProbe::Hair(*Dialog); }

    std::unique_ptr<editors::frmPlayerFaceEditor> Dialog;
};

TEST_F(HairTablesTest, SpotValues)
{
    // Returns a copy of one row, chosen by race and by style number.
    const auto row = [&](int race, size_t r) { return RaceHairTable(Tables(), race)[r]; };
    EXPECT_EQ(Tables().LastShortHair, (std::array<uint8_t, 5>{21, 16, 22, 20, 22}));
    EXPECT_EQ(Tables().LastLongHair, (std::array<uint8_t, 5>{41, 22, 41, 29, 43}));
    // 21 is the last short Caucasian style and 22 the first long one; the second value changes
    // from 6 to something lower at that border.
    EXPECT_EQ(row(0, 21), (HairRow{32, 6}));
    EXPECT_EQ(row(0, 22), (HairRow{2, 3}));
    EXPECT_EQ(row(1, 16), (HairRow{38, 6}));
    EXPECT_EQ(row(1, 17), (HairRow{41, 5}));
    EXPECT_EQ(row(1, 22), (HairRow{45, 1}));
    EXPECT_EQ(row(4, 43), (HairRow{32, 4}));
    // Rows count from 0, so a last long style of 41 makes 42 rows.
    EXPECT_EQ(RaceHairTable(Tables(), 2).size(), 42u);
    for (size_t r = 21; r <= 29; ++r)
        EXPECT_EQ(row(3, r)[1], 4) << "Oriental row " << r;
}

TEST_F(HairTablesTest, EveryLongStyleReusesAShortStylesTopHair)
{
    for (int race = 0; race < 5; ++race) {
        SCOPED_TRACE(race);
        const auto table = RaceHairTable(Tables(), race);
        const size_t S = Tables().LastShortHair[size_t(race)];
        // An ASSERT, because the loops below index the table up to these limits.
        ASSERT_EQ(table.size(), Tables().LastLongHair[size_t(race)] + 1u);
        for (size_t r = 0; r < 4; ++r)
            EXPECT_EQ(table[r][0], (std::array<uint8_t, 4>{1, 4, 5, 6})[r]);
        std::set<uint8_t> shortTops;
        for (size_t r = 0; r <= S; ++r) {
            EXPECT_EQ(table[r][1], 6) << "row " << r;
            // insert() reports false for a value already in the set, so this fails if two short
            // styles share a top.
            EXPECT_TRUE(shortTops.insert(table[r][0]).second) << "row " << r;
        }
        for (size_t r = S + 1; r < table.size(); ++r) {
            // The set is complete by now, as the short rows come first.
            EXPECT_TRUE(shortTops.count(table[r][0])) << "row " << r;
            EXPECT_GE(table[r][1], 1) << "row " << r;
            EXPECT_LE(table[r][1], 5) << "row " << r;
        }
    }
}

}  // namespace
