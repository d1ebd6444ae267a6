// write-fuzz-seeds <fuzz/corpus folder>
// Writes the seed corpus of the eight fuzz targets, which the replay test
// also runs on every build: for each file a valid sample (from the small
// sample world), its first few records, and the edge cases of its format.
// A seed whose name starts with "refused-" must be refused by its reader;
// every other seed must be accepted. The same bytes come out on every run.
#include "harness/record_visitors.h"
#include "harness/round_trip.h"
#include "harness/table_access.h"

#include "sample_data/worlds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>

using namespace reliability;

namespace {

std::string Root;

void Seed(const DataFileInfo& info, const std::string& name, const Bytes& bytes)
{
    const std::string folder = Root + "/" + info.Folder;
    std::filesystem::create_directories(folder);
    WriteBytes(folder + "/" + name, bytes);
}

Bytes Long(int32_t value)
{
    auto v = uint32_t(value);
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

void Patch(Bytes& bytes, const CountField& field, int64_t value)
{
    for (int i = 0; i < field.Width; ++i)
        bytes[size_t(field.Offset + i)] = uint8_t(uint64_t(value) >> (8 * i));
}

// Sets the first text field of a record.
class FirstText : public FieldPath {
public:
    explicit FirstText(std::string text) : Value(std::move(text)) {}
    void Byte(const char*, uint8_t&) {}
    void Integer(const char*, int16_t&) {}
    void Long(const char*, int32_t&) {}
    void Fixed(const char*, std::string&, int32_t) {}
    void Text(const char*, data::CountedString& v)
    {
        if (!Done)
            data::SetCountedString(v, Value);
        Done = true;
    }
    template <class T>
    void Count(const char*, T&, int64_t, int64_t)
    {
    }

private:
    std::string Value;
    bool Done = false;
};

// Stores a letter with a nonzero terminator in every FixedString, as a file
// may hold it: the writer puts back a NUL.
class OddTerminators : public FieldPath {
public:
    void Byte(const char*, uint8_t&) {}
    void Integer(const char*, int16_t&) {}
    void Long(const char*, int32_t&) {}
    void Fixed(const char*, std::string& v, int32_t) { v = "JA"; }
    void Text(const char*, data::CountedString&) {}
    template <class T>
    void Count(const char*, T&, int64_t, int64_t)
    {
    }
};

template <class R>
void WriteSeeds(const TableAccess<R>& t)
{
    const DataFileInfo& info = t.Info;
    data::SetLoaded(info.FileName, true);
    sample_data::FillSmallWorld();
    const int32_t worldCount = t.Count;
    std::vector<R> world(t.Rows.begin(), t.Rows.begin() + worldCount + 1);

    Seed(info, "valid-small", WriteTable(info.Kind));
    Seed(info, "empty", {});
    Seed(info, "count-zero", Long(0));
    if (!info.Buffered)
        Seed(info, "count-minus-one", Long(-1));
    Seed(info, "refused-over-capacity", Long(info.Capacity + 1));

    t.Count = std::min(worldCount, 3);
    const Bytes few = WriteTable(info.Kind);
    Seed(info, "valid-few", few);
    // Bytes after the last record are not read.
    Bytes trailing = few;
    trailing.insert(trailing.end(), {0xFF, 0x7F, 0x80, 0x00, 0xFF});
    Seed(info, "trailing-bytes", trailing);
    const std::vector<CountField> counts = FindCountFields(info.Kind);
    if (!info.Buffered) {
        // Ends inside the second record: the rest reads as zeros.
        Seed(info, "short-mid-record", Bytes(few.begin(), few.begin() + (4 + few.size()) / 2));
        Seed(info, "short-count", Bytes(few.begin(), few.begin() + 2));
    } else {
        Seed(info, "refused-short-mid-record", Bytes(few.begin(), few.begin() + (4 + few.size()) / 2));
    }
    // The first text length of the first record, beyond its range.
    for (const auto& field : counts) {
        if (field.Record == 1 && field.Max == info.MaxTextLength) {
            Bytes bad = few;
            Patch(bad, field, info.MaxTextLength + 1);
            Seed(info, "refused-text-too-long", bad);
            Patch(bad, field, 0);
            Seed(info, "refused-text-empty", bad);
            break;
        }
    }
    // The first list count inside a record, beyond its list's capacity.
    for (const auto& field : counts) {
        if (field.Record == 1 && field.Max != info.MaxTextLength) {
            Bytes bad = few;
            Patch(bad, field, field.Max + 1);
            Seed(info, "refused-list-over-capacity", bad);
            break;
        }
    }

    // The longest text and a one-character NUL text load and save unchanged.
    t.Count = 1;
    R& first = t.Rows[1];
    const R kept = first;
    FirstText longest(std::string(size_t(info.MaxTextLength), 'W'));
    Fields(longest, first);
    Seed(info, "text-longest", WriteTable(info.Kind));
    FirstText nul(std::string(1, '\0'));
    Fields(nul, first);
    Seed(info, "text-nul", WriteTable(info.Kind));
    first = kept;
    OddTerminators odd;
    Fields(odd, first);
    if constexpr (std::is_same_v<R, data::Club> || std::is_same_v<R, data::Player>)
        Seed(info, "fixed-terminator", WriteTable(info.Kind));
    first = kept;

    // A table exactly at its capacity, where that stays small.
    if (info.Capacity <= 200 && !std::is_same_v<R, data::Cup> && !std::is_same_v<R, data::Shield> &&
        !std::is_same_v<R, data::Playoff>) {
        t.Count = info.Capacity;
        for (int32_t i = 1; i <= info.Capacity; ++i)
            t.Rows[size_t(i)] = world[size_t(1 + (i - 1) % worldCount)];
        Seed(info, "at-capacity", WriteTable(info.Kind));
    }
    t.Count = worldCount;
    std::copy(world.begin(), world.end(), t.Rows.begin());
}

// Players whose fifth-from-last record has its surname length at file
// offsets 49,150 to 49,153, across the seam of the 49,152-byte read-ahead.
void WritePlayerSeam()
{
    using namespace data;
    sample_data::FillSmallWorld();
    // A record is 46 bytes and its surname; the length field is at byte 7.
    // Record 1 takes 89 bytes (surname of 43), records 2 to 982 take 50 each
    // (surname of 4): record 983 starts at 4 + 89 + 981 * 50 = 49,143.
    const int32_t count = 987;
    for (int32_t i = 1; i <= count; ++i) {
        Player& p = Players[size_t(i)];
        p = Players[size_t(1 + (i - 1) % 700)];
        SetCountedString(p.Surname, i == 1 ? std::string(43, 'S') : std::string(4, char('A' + i % 26)));
        p.Initial = std::string("K") + '\0';
    }
    // Negative 16-bit values are carried through unchanged.
    Players[2].Integer1 = -1;
    Players[2].Integer2 = INT16_MIN;
    Players[3].ClubIndex = -7;
    PlayerCount = count;
    SetLoaded(PlayerFileName, true);
    Seed(InfoFor(DataFileKind::Player), "seam-surname-length", WriteTable(DataFileKind::Player));
}

void WriteFedCupNegativeList()
{
    using namespace data;
    sample_data::FillSmallWorld();
    FedCupCount = 1;
    FedCups[1].List1Count = -1;
    FedCups[1].List3Count = INT32_MIN;
    SetLoaded(FedCupFileName, true);
    Seed(InfoFor(DataFileKind::FedCup), "negative-list-counts", WriteTable(DataFileKind::FedCup));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write-fuzz-seeds <fuzz/corpus folder>\n");
        return 2;
    }
    Root = argv[1];
    try {
        for (const auto& info : DataFiles())
            WithTable(info.Kind, [](const auto& t) { WriteSeeds(t); });
        WritePlayerSeam();
        WriteFedCupNegativeList();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write-fuzz-seeds: %s\n", error.what());
        return 1;
    }
    std::printf("write-fuzz-seeds: seeds written to %s\n", Root.c_str());
    return 0;
}
