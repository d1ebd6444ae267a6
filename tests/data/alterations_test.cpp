// The few things one load and one save change in a file: the byte after a
// FixedString's character, the bytes after the last record, the count of a
// file with no records, and the values missing from a short file.
#include "formats.h"
#include "test_support.h"

#include "data/data_files.h"
#include "data/tables.h"
#include "support/same_bytes.h"

#include <gtest/gtest.h>

namespace {

using test::Bytes;
using test::ByteVector;

ByteVector Saved(const test::Format& format)
{
    data::SaveBatch batch;
    format.Save(batch);
    return batch.Files.empty() ? ByteVector{} : ByteVector(batch.Files[0].Bytes);
}

// Club Letter "4B 41" and player Initial "4A 41": loaded as two characters,
// the stored terminator included, and saved with a NUL after the letter.
TEST(Alterations, FixedStringTerminatorIsWrittenAsNul)
{
    test::DataFolder folder;
    struct Case {
        const char* File;
        size_t (*LetterAt)();  // file offset of the FixedString of record 1
        const std::string& (*Loaded)();
    };
    const Case cases[] = {
        {data::ClubFileName,
         // the count, Name, Text1, Long1, Byte1, Byte2, Long2, DivisionIndex, Integer1, Byte3
         [] { return size_t(4 + 4 + data::Clubs[1].Name.Length + 4 + data::Clubs[1].Text1.Length + 14 + 2 + 1); },
         []() -> const std::string& { return data::Clubs[1].Letter; }},
        {data::PlayerFileName, [] { return size_t(4 + 1 + 4); },  // the count, Byte1, ClubIndex
         []() -> const std::string& { return data::Players[1].Initial; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const auto& format = test::FormatOf(c.File);
        ByteVector file = test::BuildFile(format, 1);
        folder.Write(c.File, file);
        format.Load();
        const size_t at = c.LetterAt();
        ASSERT_EQ(file[at + 1], 0);
        ASSERT_EQ(c.Loaded(), std::string({char(file[at]), '\0'}));

        ByteVector stored = file;
        stored[at] = 0x4B;
        stored[at + 1] = 0x41;
        folder.Write(c.File, stored);
        format.Load();
        EXPECT_EQ(c.Loaded(), "KA");
        file[at] = 0x4B;
        EXPECT_PRED_FORMAT2(test::SameBytes, Saved(format), file);
    }
}

TEST(Alterations, BytesAfterTheLastRecordAreDropped)
{
    test::DataFolder folder;
    for (const auto& format : test::WritableFormats()) {
        SCOPED_TRACE(format.File);
        const ByteVector file = test::BuildFile(format, 2);
        folder.Write(format.File, Bytes().Raw(file).Raw({0xDE, 0xAD, 0xBE, 0xEF, 0x01}).Data);
        format.Load();
        EXPECT_PRED_FORMAT2(test::SameBytes, Saved(format), file);
    }
}

// A count of 0 or below reads no record and comes back as its 4 bytes
// alone. (A players file with a negative count is refused instead.)
TEST(Alterations, CountOfNoRecordsIsWrittenBackAlone)
{
    test::DataFolder folder;
    for (const auto& format : test::WritableFormats()) {
        for (int32_t count : {0, -1, INT32_MIN}) {
            if (count < 0 && format.File == std::string(data::PlayerFileName))
                continue;
            SCOPED_TRACE(std::string(format.File) + " " + std::to_string(count));
            const ByteVector records = test::BuildFile(format, 2);
            folder.Write(format.File, Bytes().Long(count).Raw(ByteVector(records.begin() + 4, records.end())).Data);
            format.Load();
            EXPECT_EQ(format.Count(), count);
            EXPECT_PRED_FORMAT2(test::SameBytes, Saved(format), Bytes().Long(count).Data);
        }
    }
}

// An empty file is a count of 0; it was read, so a save writes it.
TEST(Alterations, EmptyFileIsSavedAsCountZero)
{
    test::DataFolder folder;
    for (const auto& format : test::WritableFormats()) {
        SCOPED_TRACE(format.File);
        folder.Write(format.File, {});
        format.Load();
        EXPECT_EQ(format.Count(), 0);
        EXPECT_PRED_FORMAT2(test::SameBytes, Saved(format), ByteVector({0, 0, 0, 0}));
    }
}

// A short file reads its missing values as zeros (a text whose length is
// missing as one NUL, missing text bytes as NULs, the bytes present of a
// number at its low-order end) and comes back at full length.
TEST(Alterations, ShortFileReadsZerosAndIsWrittenAtFullLength)
{
    test::DataFolder folder;
    struct Case {
        const char* Name;
        const char* File;
        ByteVector Stored, Written;
    };
    const auto zeros = [](size_t n) { return ByteVector(n, 0); };
    const Case cases[] = {
        {"club ends inside Text1", data::ClubFileName, Bytes().Long(1).Text("AB").Long(5).Raw("xy").Data,
         Bytes()
             .Long(1)
             .Text("AB")
             .Text(std::string("xy\0\0\0", 5))
             .Long(0)
             .Byte(0)
             .Byte(0)
             .Long(0)
             .Long(0)
             .Integer(0)
             .Byte(0)
             .Raw({0, 0})
             .Text(std::string(1, '\0'))
             .Byte(0)
             .Byte(0)
             .Raw(zeros(25))
             .Data},
        {"division ends inside Long1", data::DivisionFileName,
         Bytes().Long(1).Text("Div").Raw(zeros(111)).Raw({0x34, 0x12}).Data,
         Bytes().Long(1).Text("Div").Raw(zeros(111)).Long(0x1234).Raw(zeros(8 + 8 + 12 + 2 + 8 + 3)).Data},
        {"count of two bytes, no records", data::DivisionFileName, Bytes().Raw({0x02, 0x00}).Data,
         Bytes().Long(2).Text(std::string(1, '\0')).Raw(zeros(156)).Text(std::string(1, '\0')).Raw(zeros(156)).Data},
        {"cup ends after its name", data::CupFileName, Bytes().Long(1).Byte(9).Text("Cup").Data,
         Bytes().Long(1).Byte(9).Text("Cup").Byte(0).Raw(zeros(48 + 5 + 8 + 1)).Data},
        {"federation cup ends inside List1", data::FedCupFileName,
         Bytes().Long(1).Byte(1).Text("Fed").Integer(-2).Long(3).Raw({7}).Data,
         Bytes()
             .Long(1)
             .Byte(1)
             .Text("Fed")
             .Integer(-2)
             .Long(3)
             .Raw({7, 0, 0})
             .Long(0)
             .Long(0)
             .Raw(zeros(40 + 5 + 8 + 1))
             .Data},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto& format = test::FormatOf(c.File);
        folder.Write(c.File, c.Stored);
        format.Load();
        EXPECT_PRED_FORMAT2(test::SameBytes, Saved(format), c.Written);
        if (format.Count() >= 1) {
            EXPECT_EQ(format.RecordSize(1), format.Formula(1));
        }
    }
    EXPECT_EQ(data::Clubs[1].Text2.Length, 1);
    EXPECT_EQ(data::Clubs[1].Letter, std::string(2, '\0'));
}

}  // namespace
