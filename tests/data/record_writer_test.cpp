// The record writer checks the room before every store: a record given less
// room than it takes stops at the first field that does not fit, named in
// the error, and no byte past the room is touched; one that leaves room over
// is caught as well. Either means the size counter and the writer disagree.
#include "data/cup.h"
#include "data/field_io.h"
#include "data/player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint8_t Untouched = 0xA5;

data::Player SomePlayer()
{
    data::Player player;
    player.Initial = "J";
    data::SetCountedString(player.Surname, "Smith");
    return player;
}

data::Cup CupOfTwoEntries()
{
    data::Cup cup;
    data::SetCountedString(cup.Name, "Cup");
    cup.EntryCount = 2;
    data::SetCountedString(cup.Entries[1].Text1, "ab");
    data::SetCountedString(cup.Entries[2].Text1, "cd");
    return cup;
}

// Writes the record into `room` bytes (a negative shortfall: that many fewer
// than it takes) and returns the error's field, "(none)" if none was thrown;
// the bytes after the room must stay as they were.
template <class R>
std::string FieldWithoutRoom(const R& record, int64_t shortfall)
{
    const int64_t room = data::RecordSize(record) + shortfall;
    std::vector<uint8_t> bytes(size_t(room) + 16, Untouched);
    data::RecordPosition at("Test.bin");
    data::CurrentRecord = 7;
    std::string field = "(none)";
    try {
        data::WriteInPlace(at, record, bytes.data(), bytes.data() + room);
    } catch (const data::RecordSizeError& error) {
        EXPECT_EQ(error.File, "Test.bin");
        EXPECT_EQ(error.Record, 7);
        field = error.Field;
    }
    for (size_t i = size_t(room); i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], Untouched) << "byte " << i << " past the room was written";
    return field;
}

TEST(RecordWriter, StopsAtTheFirstFieldWithoutRoomAndWritesNothingPastIt)
{
    const data::Player player = SomePlayer();
    const data::Cup cup = CupOfTwoEntries();
    const int64_t playerSize = data::RecordSize(player), cupSize = data::RecordSize(cup);
    struct Case {
        const char* Name;
        std::function<std::string()> Attempt;
        std::string Field;
    };
    const std::vector<Case> cases = {
        {"no room at all", [&] { return FieldWithoutRoom(player, -playerSize); }, "Byte1"},
        {"room up to the initial", [&] { return FieldWithoutRoom(player, 5 - playerSize); }, "Initial"},
        {"the surname's text does not fit", [&] { return FieldWithoutRoom(player, 10 - playerSize); }, "Surname"},
        {"one byte short", [&] { return FieldWithoutRoom(player, -1); }, "Byte6"},
        // CountryId, Name "Cup", EntryCount, then the 26 bytes of entry 1.
        {"inside a list", [&] { return FieldWithoutRoom(cup, 1 + 7 + 1 + 26 - cupSize); }, "Entries(2).Text1"},
        {"room left over", [&] { return FieldWithoutRoom(player, 1); }, ""},
        {"exactly its room", [&] { return FieldWithoutRoom(cup, 0); }, "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Attempt(), c.Field) << c.Name;
}

}  // namespace
