// The players file: its read-ahead buffer's seam, its progress steps, and
// the values the buffered reader carries through unchanged.
#include "formats.h"
#include "test_support.h"

#include "data/data_files.h"
#include "data/file_access.h"
#include "data/players_file.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "support/same_bytes.h"

#include <gtest/gtest.h>

namespace {

using test::Bytes;
using test::ByteVector;

// One player with a surname of `length` bytes: 46 + length bytes.
void AddPlayer(Bytes& b, test::Values& v, int32_t length)
{
    b.Byte(v.Byte()).Long(v.Long()).Raw({v.Byte(), 0}).Text(v.Text(length));
    for (int i = 0; i < 25; ++i)
        b.Byte(v.Byte());
    for (int i = 0; i < 4; ++i)
        b.Integer(v.Integer());
    b.Byte(v.Byte()).Byte(v.Byte());
}

ByteVector SavedPlayers()
{
    data::SaveBatch batch;
    data::SavePlayers(batch);
    return batch.Files.at(0).Bytes;
}

// A player whose record starts `before` bytes ahead of the buffer's seam at
// 49,152, so that for some `before` each of its fields straddles the seam
// (the surname length with its four bytes at 49,150 to 49,153 among them).
TEST(PlayersFile, FieldsStraddlingTheBufferSeamReadCorrectly)
{
    test::DataFolder folder;
    const auto& players = test::FormatOf(data::PlayerFileName);
    constexpr int32_t Surname = 10;  // the straddling record is 56 bytes
    for (int32_t before = 1; before <= 56; ++before) {
        SCOPED_TRACE(before);
        // Fillers of 200 bytes and one of 200 to 246 bytes lead up to it.
        int64_t fill = data::ReadBufferSize - before - 4;
        int32_t fillers = int32_t(fill / 200);
        int64_t last = fill - 200 * int64_t(fillers);
        if (last < 47)
            --fillers, last += 200;
        Bytes b;
        test::Values v;
        b.Long(fillers + 3);
        for (int32_t i = 0; i < fillers; ++i)
            AddPlayer(b, v, 154);
        AddPlayer(b, v, int32_t(last - 46));
        ASSERT_EQ(b.Size(), size_t(data::ReadBufferSize - before));
        AddPlayer(b, v, Surname);
        AddPlayer(b, v, 3);
        folder.Write(data::PlayerFileName, b.Data);

        data::LoadPlayers();
        ASSERT_EQ(data::PlayerCount, fillers + 3);
        test::Cursor cursor(b.Data, size_t(data::ReadBufferSize - before));
        ASSERT_EQ(players.Compare(fillers + 2, cursor), "");
        ASSERT_PRED_FORMAT2(test::SameBytes, SavedPlayers(), b.Data);
    }
}

// Steps after players 4,000, 8,000 ... 28,000: LoadProgressStep (28) while
// loading, SaveProgressStep (24) while saving, between the steps of the load
// groups and of the save order.
TEST(PlayersFile, ProgressStepsEveryFourThousandPlayersUpToTheSeventh)
{
    struct Case {
        int32_t Players;
        int32_t Steps;
    };
    for (const Case c : {Case{0, 0}, Case{3999, 0}, Case{4000, 1}, Case{28000, 7}, Case{40000, 7}}) {
        SCOPED_TRACE(c.Players);
        test::DataFolder folder;
        Bytes b;
        test::Values v;
        b.Long(c.Players);
        for (int32_t i = 0; i < c.Players; ++i)
            AddPlayer(b, v, 1);
        folder.Write(data::PlayerFileName, b.Data);

        std::vector<int16_t> widths;
        std::vector<int32_t> playerSteps;  // the record after which the players file stepped
        data::SetProgressBar([&](int16_t width) {
            widths.push_back(width);
            if (data::PlayerCount > 0 && data::CurrentRecord <= data::PlayerCount && data::CurrentRecord % 4000 == 0)
                playerSteps.push_back(data::CurrentRecord);
        });
        std::vector<int32_t> expectedSteps;
        for (int32_t s = 1; s <= c.Steps; ++s)
            expectedSteps.push_back(4000 * s);

        data::LoadDataFiles();
        std::vector<int16_t> expected = {28, 56, 84};
        for (int32_t s = 1; s <= c.Steps; ++s)
            expected.push_back(int16_t(84 + 28 * s));
        expected.push_back(int16_t(expected.back() + 28));
        EXPECT_EQ(widths, expected);
        EXPECT_EQ(playerSteps, expectedSteps);

        widths.clear();
        playerSteps.clear();
        data::ProgressWidth = 0;
        EXPECT_TRUE(data::SaveDataFiles().empty());
        expected.clear();
        for (int32_t s = 1; s <= c.Steps; ++s)
            expected.push_back(int16_t(24 * s));
        expected.push_back(int16_t(24 * c.Steps + 18));
        for (int i = 0; i < 6; ++i)
            expected.push_back(int16_t(expected.back() + 24));
        EXPECT_EQ(widths, expected);
        EXPECT_EQ(playerSteps, expectedSteps);
        EXPECT_EQ(data::ProgressWidth, 162 + 24 * c.Steps);
        EXPECT_PRED_FORMAT2(test::SameBytes, folder.Read(data::PlayerFileName), b.Data);
    }
}

// Negative Integer1 to Integer4 and a ClubIndex with its top bit set are
// carried through as the signed values they are.
TEST(PlayersFile, NegativeIntegersAndClubIndexAreCarriedThrough)
{
    test::DataFolder folder;
    const auto player = [](Bytes& b, int32_t clubIndex, std::initializer_list<int16_t> integers) {
        b.Byte(1).Long(clubIndex).Raw({0x4A, 0}).Text("Smith").Raw(ByteVector(25, 7));
        for (int16_t i : integers)
            b.Integer(i);
        b.Byte(5).Byte(6);
    };
    Bytes b;
    b.Long(2);
    player(b, -1, {INT16_MIN, -1, -100, 32767});
    player(b, INT32_MIN, {0, -32767, 1, -2});
    folder.Write(data::PlayerFileName, b.Data);

    data::LoadPlayers();
    ASSERT_EQ(data::PlayerCount, 2);
    EXPECT_EQ(data::Players[1].ClubIndex, -1);
    EXPECT_EQ(data::Players[2].ClubIndex, INT32_MIN);
    EXPECT_EQ(data::Players[1].Integer1, INT16_MIN);
    EXPECT_EQ(data::Players[1].Integer2, -1);
    EXPECT_EQ(data::Players[1].Integer3, -100);
    EXPECT_EQ(data::Players[1].Integer4, 32767);
    EXPECT_EQ(data::Players[2].Integer2, -32767);
    EXPECT_EQ(data::Players[2].Integer4, -2);
    EXPECT_PRED_FORMAT2(test::SameBytes, SavedPlayers(), b.Data);
}

}  // namespace
