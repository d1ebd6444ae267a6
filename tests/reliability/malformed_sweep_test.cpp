// From a valid file of each format, every truncation, every single byte set
// to 0x00, 0x7F, 0x80 and 0xFF, and every count and text length set to 0,
// its capacity, capacity + 1, -1 and 0x7FFFFFFF; and the same around the
// seams where a reader's buffer is filled again. Each case must load and
// keep the round trip, or be refused with an error that says where; a value
// beyond a count's range must be refused at that very count. No case may
// take long or allocate more than the file's size accounts for.
#include "allocation_meter.h"

#include "harness/round_trip.h"
#include "harness/table_access.h"

#include "data/field_io.h"
#include "data/shared_values.h"
#include "sample_data/worlds.h"
#include "support/same_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>

using namespace reliability;

namespace {

const std::string FuzzDir = BRV_FUZZ_DIR;

// An open file's read-ahead of 256 KiB is fixed, and so are the names a
// reader keeps for its messages; past them a reader allocates only for
// texts, and 4 bytes of a text's length can ask for at most 255 bytes (more
// than 4 bytes' worth when the text's own bytes are missing).
constexpr int64_t FixedAllocation = (256 + 16) * 1024;
constexpr int64_t AllocationPerFileByte = 64;

struct Meter : LoadObserver {
    std::optional<AllocationMeter> Running;
    int64_t Total = 0;
    void Before() override { Running.emplace(); }
    void After() override
    {
        Total = Running->TotalBytes();
        Running.reset();
    }
};

struct Tally {
    int Tried = 0, Refused = 0;
    double SlowestSeconds = 0;
    int64_t MostAllocated = 0;  // by one load
};

struct SweepParam {
    DataFileKind Kind;
    const char* Seed;  // the fixture, from the seed corpus
    // The offsets swept: truncations, byte changes and counts that start there.
    size_t First = 0;
    size_t Last = SIZE_MAX;
    Bytes (*Build)(DataFileKind) = nullptr;  // builds the fixture instead
};

// The file layer reads ahead 256 KiB at a time, and the readers parse the
// records that lie wholly in memory where they are: the record across the
// seam is read field by field. This fixture, from the full sample world,
// runs a little past the seam.
constexpr size_t ReadAheadSeam = 256 * 1024;

Bytes PastReadAheadSeam(DataFileKind kind)
{
    sample_data::FillFullWorld();
    return WithTable(kind, [](const auto& t) {
        data::SetLoaded(t.Info.FileName, true);
        int64_t size = 4;
        int32_t count = 0;
        while (size < int64_t(ReadAheadSeam) + 1024 && count < t.Count)
            size += data::RecordSize(t.Rows[size_t(++count)]);
        t.Count = count;
        return WriteTable(t.Info.Kind);
    });
}

void PrintTo(const SweepParam& sweep, std::ostream* out)
{
    *out << InfoFor(sweep.Kind).FileName << " from " << sweep.Seed;
}

std::vector<SweepParam> Sweeps()
{
    std::vector<SweepParam> sweeps;
    for (const auto& info : DataFiles())
        sweeps.push_back({info.Kind, "valid-few"});
    // The players file is read in blocks of 49,152 bytes; this seed has a
    // surname length at offsets 49,150 to 49,153, across the seam.
    sweeps.push_back({DataFileKind::Player, "seam-surname-length", 49152 - 48, 49152 + 48});
    for (auto kind : {DataFileKind::Club, DataFileKind::Cup})
        sweeps.push_back({kind, "past-read-ahead", ReadAheadSeam - 64, ReadAheadSeam + 64, PastReadAheadSeam});
    return sweeps;
}

class MalformedSweepTest : public ::testing::TestWithParam<SweepParam> {
protected:
    void SetUp() override { data::DataPath = Scratch.Path(); }

    const DataFileInfo& Info() const { return InfoFor(GetParam().Kind); }

    Bytes Fixture()
    {
        if (GetParam().Build)
            return GetParam().Build(GetParam().Kind);
        auto bytes = ReadBytes(FuzzDir + "/corpus/" + Info().Folder + "/" + GetParam().Seed);
        EXPECT_TRUE(bytes) << GetParam().Seed;
        return bytes ? *bytes : Bytes{};
    }

    // The fixture's counts, read from the table that it loads into.
    std::vector<CountField> CountsOf(const Bytes& fixture)
    {
        const auto result = CheckRoundTrip(GetParam().Kind, fixture);
        EXPECT_TRUE(result.Accepted && result.Violation.empty()) << result.Violation;
        EXPECT_PRED_FORMAT2(test::SameBytes, result.Saved, fixture) << "the fixture is not in its writer's form";
        return FindCountFields(GetParam().Kind);
    }

    RoundTripResult Case(const Bytes& bytes, const std::string& what)
    {
        Meter meter;
        const auto start = std::chrono::steady_clock::now();
        auto result = CheckRoundTrip(GetParam().Kind, bytes, &meter);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(result.Violation, "") << what;
        EXPECT_LE(meter.Total, FixedAllocation + AllocationPerFileByte * int64_t(bytes.size())) << what;
        EXPECT_LT(seconds, 2.0) << what;
        Sweep.SlowestSeconds = std::max(Sweep.SlowestSeconds, seconds);
        Sweep.MostAllocated = std::max(Sweep.MostAllocated, meter.Total);
        ++Sweep.Tried;
        Sweep.Refused += result.Refusal ? 1 : 0;
        return result;
    }

    void Truncations(const Bytes& fixture, size_t first, size_t last)
    {
        for (size_t n = first; n < last; ++n) {
            const std::string what = "cut to " + std::to_string(n) + " bytes";
            const auto result = Case(Bytes(fixture.begin(), fixture.begin() + ptrdiff_t(n)), what);
            if (!Info().Buffered || n == 0) {
                // Missing bytes read as zeros; an empty file is an empty table.
                EXPECT_TRUE(result.Accepted) << what << ": " << (result.Refusal ? result.Refusal->what() : "");
            } else {
                ASSERT_TRUE(result.Refusal) << what;
                EXPECT_EQ(result.Refusal->What, data::DataFileError::Kind::EndOfFile) << what;
            }
        }
    }

    void ByteChanges(const Bytes& fixture, size_t first, size_t last)
    {
        for (size_t at = first; at < last; ++at) {
            for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
                if (fixture[at] == value)
                    continue;
                Bytes changed = fixture;
                changed[at] = value;
                Case(changed, "byte " + std::to_string(at) + " set to " + std::to_string(value));
            }
        }
    }

    void Counts(const Bytes& fixture, const std::vector<CountField>& counts, size_t first, size_t last)
    {
        for (const auto& field : counts) {
            if (size_t(field.Offset) < first || size_t(field.Offset) >= last)
                continue;
            for (int64_t value : {int64_t(0), field.Max, field.Max + 1, int64_t(-1), int64_t(0x7FFFFFFF)}) {
                Bytes changed = fixture;
                for (int i = 0; i < field.Width; ++i)
                    changed[size_t(field.Offset + i)] = uint8_t(uint64_t(value) >> (8 * i));
                // What the reader sees: a 1-byte count is unsigned.
                const int64_t read = field.Width == 1 ? int64_t(uint8_t(value)) : int64_t(int32_t(value));
                const std::string what = "record " + std::to_string(field.Record) + ", " + field.Field + " at " +
                                         std::to_string(field.Offset) + " set to " + std::to_string(read);
                const auto result = Case(changed, what);
                if (read >= field.Min && read <= field.Max)
                    continue;
                ASSERT_TRUE(result.Refusal) << what << " was accepted";
                EXPECT_EQ(result.Refusal->What, data::DataFileError::Kind::OutOfRange) << what;
                EXPECT_EQ(result.Refusal->Record, field.Record) << what;
                EXPECT_EQ(result.Refusal->Field, field.Field) << what;
                EXPECT_EQ(result.Refusal->Offset, field.Offset) << what;
                EXPECT_EQ(result.Refusal->Value, read) << what;
            }
        }
    }

    test::TempFolder Scratch{test::TempFolder::Place::InMemory};
    Tally Sweep;
};

TEST_P(MalformedSweepTest, EveryCaseLoadsOrIsRefusedWhereItBreaks)
{
    const Bytes fixture = Fixture();
    ASSERT_GT(fixture.size(), 4u);
    const auto counts = CountsOf(fixture);
    ASSERT_GT(counts.size(), 3u);
    const size_t first = std::min(GetParam().First, fixture.size());
    const size_t last = std::min(GetParam().Last, fixture.size());
    Truncations(fixture, first, last);
    ByteChanges(fixture, first, last);
    Counts(fixture, counts, first, last);

    std::printf("malformed %-12s %-20s %6d cases, %6d refused, slowest %.4f s, at most %lld bytes allocated\n",
                Info().FileName, GetParam().Seed, Sweep.Tried, Sweep.Refused, Sweep.SlowestSeconds,
                (long long)Sweep.MostAllocated);
    // The meter sees the loads at all: each allocates its read-ahead.
    EXPECT_GT(Sweep.MostAllocated, 0);
    RecordProperty("cases", Sweep.Tried);
    RecordProperty("refused", Sweep.Refused);
}

INSTANTIATE_TEST_SUITE_P(EachDataFile, MalformedSweepTest, ::testing::ValuesIn(Sweeps()), [](const auto& info) {
    std::string name = std::string(InfoFor(info.param.Kind).Folder) + "_" + info.param.Seed;
    for (auto& c : name)
        if (c == '-')
            c = '_';
    return name;
});

}  // namespace
