// Each of the eight formats at its table's capacity, with distinct values in
// every field and full lists: the used fields and every count lie where the
// format says, each record has the length its formula gives, and a load and
// a save without an edit give back the file byte for byte.
#include "formats.h"
#include "test_support.h"

#include "data/data_files.h"
#include "data/tables.h"
#include "support/same_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using test::ByteVector;
using test::Format;

data::SaveBatch::File SavedFile(const Format& format)
{
    data::SaveBatch batch;
    format.Save(batch);
    if (batch.Files.size() != 1)
        return {};
    return batch.Files[0];
}

class FormatTest : public testing::TestWithParam<Format> {
protected:
    test::DataFolder folder;
};

TEST_P(FormatTest, FullTableLoadsWhereTheLayoutSaysAndSavesByteForByte)
{
    const Format& format = GetParam();
    const ByteVector file = test::BuildFile(format, format.Capacity);
    folder.Write(format.File, file);

    format.Load();
    ASSERT_EQ(format.Count(), format.Capacity);

    size_t at = 4;
    for (int32_t slot = 1; slot <= format.Capacity; ++slot) {
        test::Cursor cursor(file, at);
        ASSERT_EQ(format.Compare(slot, cursor), "") << "record " << slot;
        ASSERT_EQ(format.RecordSize(slot), format.Formula(slot)) << "record " << slot;
        ASSERT_EQ(int64_t(cursor.Position() - at), format.Formula(slot)) << "record " << slot;
        at = cursor.Position();
    }
    EXPECT_EQ(at, file.size());

    if (!format.Save)
        return;
    auto saved = SavedFile(format);
    EXPECT_EQ(saved.Name, format.File);
    EXPECT_PRED_FORMAT2(test::SameBytes, ByteVector(saved.Bytes), file);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, FormatTest, testing::ValuesIn(test::Formats()), test::FormatName);

using WritableFormatTest = FormatTest;

// A rename rewrites only the name's length word and text; every later byte
// moves by the difference in length.
TEST_P(WritableFormatTest, RenameShiftsTheLaterBytesAndChangesNothingElse)
{
    const Format& format = GetParam();
    const ByteVector file = test::BuildFile(format, 3);
    folder.Write(format.File, file);
    format.Load();

    for (const std::string& name :
         {std::string("X"), std::string("A new name of 25 letters."), std::string("\xE9\x80\x00\xFF", 4)}) {
        SCOPED_TRACE(name.size());
        format.Load();
        const size_t at = 4 + size_t(format.RecordSize(1)) + format.NameOffset;
        test::Cursor old(file, at);
        const size_t oldEnd = at + 4 + old.Text().size();
        format.Rename(2, name);

        test::Bytes expected;
        expected.Raw(ByteVector(file.begin(), file.begin() + long(at)));
        expected.Text(name);
        expected.Raw(ByteVector(file.begin() + long(oldEnd), file.end()));
        EXPECT_PRED_FORMAT2(test::SameBytes, ByteVector(SavedFile(format).Bytes), expected.Data);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, WritableFormatTest, testing::ValuesIn(test::WritableFormats()), test::FormatName);

// Countries are never edited, and no save writes their file.
TEST(CountryFile, IsNeverWritten)
{
    test::DataFolder folder;
    for (const auto& format : test::Formats())
        folder.Write(format.File, test::BuildFile(format, 2));
    const ByteVector before = folder.Read(data::CountryFileName);
    struct stat old {};
    ASSERT_EQ(stat((folder.Path + data::CountryFileName).c_str(), &old), 0);

    data::LoadDataFiles();
    data::SetCountedString(data::Countries[1].Name, "Edited");
    EXPECT_TRUE(data::SaveDataFiles().empty());

    struct stat now {};
    ASSERT_EQ(stat((folder.Path + data::CountryFileName).c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
    EXPECT_PRED_FORMAT2(test::SameBytes, folder.Read(data::CountryFileName), before);
}

}  // namespace
