// Files beyond the limits of their formats are refused before anything is
// taken from the value: the error names the file, the record, the field, the
// value, the allowed range and the byte offset, and the table stays empty.
#include "formats.h"
#include "test_support.h"

#include "data/data_file_error.h"
#include "data/data_files.h"
#include "data/tables.h"
#include "platform/files/system_calls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <functional>

namespace {

using test::Bytes;
using Kind = data::DataFileError::Kind;

// One file that must be refused, with everything the error has to report. Cases are filled in by
// position, so the order of the members matters.
struct Refusal {
    // Names the case in the failure trace only.
    const char* Name;
    // Picks the format through FormatOf and is also the name the file is written under.
    const char* File;
    // Writes the file up to the value beyond its limit and returns that
    // value's byte offset; the rest of the file does not matter.
    std::function<size_t(Bytes&)> Build;
    // Counted from 1; 0 means that the record count at the head of the file is at fault.
    int32_t Record;
    std::string Field;
    // A Min of INT32_MIN stands for no lower limit, and the message then says "at most". For files
    // that end early these three are not checked.
    int64_t Value, Min, Max;
    Kind What = Kind::OutOfRange;
};

// Valid records 1 to n of a format, after a count.
size_t Records(Bytes& b, const char* file, int32_t count, int32_t valid)
{
    // count may be larger than valid; the file then promises records it does not hold, and the
    // caller goes on writing at the returned offset.
    test::Values v;
    b.Long(count);
    for (int32_t k = 1; k <= valid; ++k)
        test::FormatOf(file).Record(b, v, k);
    return b.Size();
}

// A country up to its PairCount.
size_t CountryBeforePairs(Bytes& b)
{
    // Follows the country layout with the shortest useful texts. PairCount comes to lie at byte
    // offset 68: 4 for the count, 49 fixed bytes and 15 of text.
    b.Long(1).Byte(1).Text("Land").Text("Landish").Text("t").Byte(0).Long(0).Raw(test::ByteVector(6, 0));
    b.Long(0).Long(1).Raw({0, 0, 0}).Text("a").Text("b").Text("c").Raw({0, 0});
    return b.Size();
}

// A federation cup up to its List1Count.
size_t FedCupBeforeLists(Bytes& b)
{
    // List1Count comes to lie at offset 14: count 4, one byte, the name 7 and an integer 2.
    b.Long(1).Byte(0).Text("Fed").Integer(0);
    return b.Size();
}

// A player up to its surname.
size_t PlayerBeforeSurname(Bytes& b, int32_t count)
{
    // The surname's length word comes to lie at offset 11.
    b.Long(count).Byte(0).Long(0).Raw({'J', 0});
    return b.Size();
}

// clang-format off
std::vector<Refusal> Refusals()
{
    using namespace data;
    std::vector<Refusal> refusals;
    for (const auto& format : test::Formats()) {
        // One more than the table holds, the smallest count that is too large.
        const int32_t above = format.Capacity + 1;
        // The lambda copies above because it runs long after this pass of the loop is over. Only
        // the players count has a lower limit, 0; the others have none.
        refusals.push_back({"count above capacity", format.File,
                            [above](Bytes& b) { b.Long(above); return size_t(0); }, 0, "count", above,
                            format.File == std::string(PlayerFileName) ? 0 : INT32_MIN, format.Capacity});
    }
    const auto more = [&](Refusal r) { refusals.push_back(std::move(r)); };
    // Name is a division's first field, so its length word directly follows the four count bytes.
    more({"text length 0", DivisionFileName, [](Bytes& b) { b.Long(1).Long(0); return size_t(4); }, 1, "Name", 0, 1,
          101});
    // The first division is valid, so the error has to give record 2 and an offset beyond that
    // whole record.
    more({"text length 102", DivisionFileName,
          [](Bytes& b) { size_t at = Records(b, DivisionFileName, 2, 1); b.Long(102); return at; }, 2, "Name", 102, 1,
          101});
    more({"text length -1", ClubFileName,
          [](Bytes& b) {
              size_t at = Records(b, ClubFileName, 3, 2);
              b.Long(-1);
              return at;
          },
          3, "Name", -1, 1, 101});
    more({"country text length 102", CountryFileName,
          [](Bytes& b) {
              CountryBeforePairs(b);
              // Takes off the two bytes after Text4 and Text4 itself, a length word and one
              // letter. The bad length then stands at offset 68 - 7 = 61.
              b.Data.resize(b.Size() - 2 - 5);  // back to Text4
              size_t at = b.Size();
              b.Long(102);
              return at;
          },
          1, "Text4", 102, 1, 101});
    more({"cup entry text length 0", CupFileName,
          [](Bytes& b) {
              // The first of three entries is complete: 9 bytes of text, a long and 16 bytes. The
              // second begins at 13 + 29 = 42, and the field name must carry its number.
              b.Long(1).Byte(7).Text("Cup").Byte(3).Text("first").Long(-1).Raw(test::ByteVector(16, 0));
              size_t at = b.Size();
              b.Long(0);
              return at;
          },
          1, "Entries(2).Text1", 0, 1, 101});
    more({"EntryCount 201", CupFileName,
          [](Bytes& b) { b.Long(1).Byte(7).Text("Cup"); size_t at = b.Size(); b.Byte(201); return at; }, 1,
          "EntryCount", 201, 0, 200});
    more({"cup ItemCount 101", CupFileName,
          [](Bytes& b) {
              // No entries, then the 61 tail bytes ahead of ItemCount, which puts it at offset 74.
              b.Long(1).Byte(7).Text("Cup").Byte(0).Raw(test::ByteVector(48 + 5 + 8, 0));
              size_t at = b.Size();
              b.Byte(101);
              return at;
          },
          1, "ItemCount", 101, 0, 100});
    more({"federation cup ItemCount 255", FedCupFileName,
          [](Bytes& b) {
              FedCupBeforeLists(b);
              // Three empty lists, and ten longs in the tail where a cup has twelve.
              b.Long(0).Long(0).Long(0).Raw(test::ByteVector(40 + 5 + 8, 0));
              size_t at = b.Size();
              b.Byte(255);
              return at;
          },
          1, "ItemCount", 255, 0, 100});
    more({"List1Count 151", FedCupFileName,
          [](Bytes& b) { size_t at = FedCupBeforeLists(b); b.Long(151); return at; }, 1, "List1Count", 151, INT32_MIN,
          150});
    more({"List3Count 151", FedCupFileName,
          [](Bytes& b) {
              FedCupBeforeLists(b);
              // The negative first count takes no bytes and the full second list takes 150, so
              // List3Count lies at 14 + 4 + 4 + 150 = 172. A reader that consumed bytes for -5
              // would miss that offset.
              b.Long(-5).Long(150).Raw(test::ByteVector(150, 9));
              size_t at = b.Size();
              b.Long(151);
              return at;
          },
          1, "List3Count", 151, INT32_MIN, 150});
    more({"PairCount 12", CountryFileName,
          [](Bytes& b) { size_t at = CountryBeforePairs(b); b.Long(12); return at; }, 1, "PairCount", 12, 0, 11});
    // Unlike the federation cup's list counts, PairCount may not be negative.
    more({"PairCount -1", CountryFileName,
          [](Bytes& b) { size_t at = CountryBeforePairs(b); b.Long(-1); return at; }, 1, "PairCount", -1, 0, 11});
    more({"players count negative", PlayerFileName, [](Bytes& b) { b.Long(-1); return size_t(0); }, 0, "count", -1,
          0, 40000});
    more({"surname length 0", PlayerFileName,
          [](Bytes& b) { size_t at = PlayerBeforeSurname(b, 1); b.Long(0); return at; }, 1, "Surname", 0, 1, 255});
    // A surname may have 255 bytes, where the other texts tested here stop at 101.
    more({"surname length 256", PlayerFileName,
          [](Bytes& b) { size_t at = PlayerBeforeSurname(b, 1); b.Long(256); return at; }, 1, "Surname", 256, 1,
          255});
    // The four bytes are little-endian and make -2147483643. A reader that looked at the low byte
    // alone would take this for a valid length of 5.
    more({"surname length with fourth byte 0x80", PlayerFileName,
          [](Bytes& b) { size_t at = PlayerBeforeSurname(b, 1); b.Raw({5, 0, 0, 0x80}); return at; }, 1, "Surname",
          int32_t(0x80000005u), 1, 255});
    more({"players file ends inside a surname", PlayerFileName,
          [](Bytes& b) {
              // The second surname announces 6 bytes and the file stops after "Smi". The expected
              // offset is the end of the file, not the start of the field.
              Records(b, PlayerFileName, 2, 1);
              b.Byte(0).Long(0).Raw({'J', 0}).Long(6).Raw("Smi");
              return b.Size();
          },
          2, "Surname", 0, 0, 0, Kind::EndOfFile});
    // The count promises three records and two are there, so the first field of the third is the
    // one missing.
    more({"players file ends after a record", PlayerFileName,
          [](Bytes& b) { return Records(b, PlayerFileName, 3, 2); }, 3, "Byte1", 0, 0, 0, Kind::EndOfFile});
    // Two of the count's four bytes are there, so the offset is 2 and no record is named.
    more({"players file ends inside its count", PlayerFileName,
          [](Bytes& b) { b.Raw({1, 0}); return b.Size(); }, 0, "count", 0, 0, 0, Kind::EndOfFile});
    return refusals;
}
// clang-format on

TEST(Limits, FileBeyondALimitIsRefusedWithWhereAndWhat)
{
    for (const Refusal& r : Refusals()) {
        SCOPED_TRACE(std::string(r.File) + ": " + r.Name);
        test::DataFolder folder;
        const auto& format = test::FormatOf(r.File);
        Bytes b;
        // Build fills b and returns where the error must point, so it has to run before the file
        // is written.
        const size_t offset = r.Build(b);
        folder.Write(r.File, b.Data);
        try {
            format.Load();
            // Records the failure without leaving the loop, so the checks on the emptied table and
            // the remaining cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const data::DataFileError& error) {
            EXPECT_EQ(error.What, r.What);
            EXPECT_EQ(error.File, r.File);
            EXPECT_EQ(error.Record, r.Record);
            EXPECT_EQ(error.Field, r.Field);
            EXPECT_EQ(error.Offset, int64_t(offset));
            const std::string message = error.what();
            EXPECT_NE(message.find('"' + std::string(r.File) + '"'), std::string::npos) << message;
            // For record 0 the message speaks of the record count and names no field.
            EXPECT_NE(message.find(r.Record ? "record " + std::to_string(r.Record) + ", field " + r.Field
                                            : std::string("record count")),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find("byte offset " + std::to_string(offset)), std::string::npos) << message;
            if (r.What == Kind::OutOfRange) {
                EXPECT_EQ(error.Value, r.Value);
                EXPECT_EQ(error.Min, r.Min);
                EXPECT_EQ(error.Max, r.Max);
                // Gives "at most 150" for List1Count and "1 to 101" for a division's name.
                const std::string range = r.Min == INT32_MIN ? "at most " + std::to_string(r.Max)
                                                             : std::to_string(r.Min) + " to " + std::to_string(r.Max);
                EXPECT_NE(
                    message.find("value " + std::to_string(r.Value) + " is outside the allowed range (" + range + ")"),
                    std::string::npos)
                    << message;
            } else {
                EXPECT_NE(message.find("the file ends"), std::string::npos) << message;
            }
        }
        // Records read before the refusal are gone again.
        EXPECT_EQ(format.Count(), 0);
        // Slot 1 is looked at although the count is 0, to show that the text of a first record
        // already read was cleared too.
        EXPECT_TRUE(format.Name(1).Text.empty());
    }
}

// A read that the system fails is not taken for the end of a short file:
// the load stops instead of reading zeros that a save would then write.
TEST(Limits, FailedReadIsRefused)
{
    for (const auto& format : test::Formats()) {
        SCOPED_TRACE(format.File);
        test::DataFolder folder;
        // Both records are valid, so nothing but the failing read can stop the load.
        folder.Write(format.File, test::BuildFile(format, 2));
        // Set after the file has been written, so that the calls counted are those of the load.
        platform::files::SetFaultPlan({.FailAtCall = 3, .Errno = EIO});  // the open and its fstat, then the first read
        try {
            format.Load();
            ADD_FAILURE() << "not refused";
        } catch (const data::DataFileError& error) {
            // The kind must differ from EndOfFile, which is what a file that is too short gives.
            EXPECT_EQ(error.What, data::DataFileError::Kind::ReadFailed);
            // The system's text for EIO has to reach the message.
            EXPECT_NE(std::string(error.what()).find("Input/output error"), std::string::npos) << error.what();
        }
        EXPECT_EQ(format.Count(), 0);
    }
}

}  // namespace
