// The photofit folder tree: exactly the folders and bitmaps the face editor
// looks up, as 24-bit bitmaps with the key colour where they are transparent.
#include "photofit_test_support.h"

#include "art/photofit/hair_tables.h"
#include "art/photofit/photofit_images.h"
#include "art/photofit/photofit_tree.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace {

struct Pair {
    int Race;
    int Colour;
};

// The 14 pairs of race and hair colour that have folders.
const Pair Pairs[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1},
                      {2, 1}, {3, 1}, {4, 1}, {0, 2}, {4, 2}, {0, 3}, {0, 4}};

// Beard names are the same for every race. For hair, the set folds table rows that share a top
// hair bitmap into one name, so it can be smaller than the table.
std::set<QString> Expected(int race, bool beards)
{
    std::set<QString> names;
    if (beards) {
        for (int b = 0; b <= 6; ++b)
            names.insert(QStringLiteral("%1.bmp").arg(b));
    } else {
        for (const auto& row : art::photofit::RaceHairTable(race))
            names.insert(QStringLiteral("%1.bmp").arg(row[0]));
    }
    return names;
}

// Writes the tree once for the whole suite, since the tests only read it. A test that changed a
// file would affect the others.
class PhotofitTree : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Root = new test::TempDir;
        art::WritePhotofitTree(Root->QtPath());
    }
    static void TearDownTestSuite()
    {
        delete Root;
        Root = nullptr;
    }
    static test::TempDir* Root;
};

test::TempDir* PhotofitTree::Root = nullptr;

TEST_F(PhotofitTree, HoldsExactlyTheFoldersAndFilesOfTheFourteenPairs)
{
    // Every file below the root, by folder, spelled exactly as written.
    std::map<QString, std::set<QString>> written;
    QDirIterator it(Root->QtPath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir root(Root->QtPath());
    // fileInfo and fileName describe the entry that next last returned, so next has to come first.
    while (it.hasNext()) {
        it.next();
        // Paths are made relative to the root so that they compare equal to the folder helpers'
        // results, which start at "photofit".
        if (it.fileInfo().isFile())
            written[root.relativeFilePath(it.fileInfo().path())].insert(it.fileName());
    }
    std::map<QString, std::set<QString>> expected;
    const size_t hairCounts[] = {22, 17, 23, 21, 23};
    for (const Pair& p : Pairs) {
        expected[photofit_test::BeardFolder(p.Race, p.Colour)] = Expected(p.Race, true);
        expected[photofit_test::HairFolder(p.Race, p.Colour)] = Expected(p.Race, false);
        // The expected names are read from the same hair table the program uses, so a wrong table
        // could agree with a wrong tree. These fixed counts catch a table that gains or loses a
        // bitmap.
        EXPECT_EQ(Expected(p.Race, false).size(), hairCounts[p.Race]);
    }
    EXPECT_EQ(written, expected);
    // Spelled out as literals because the expected map uses the same helpers as ComposeFace:
    // beards use "Latin" and hair uses "latin".
    EXPECT_TRUE(written.count("photofit/beards/Latin/medbrown"));
    EXPECT_TRUE(written.count("photofit/hair/latin/medbrown"));
    // 14 pairs with one beard and one hair folder each.
    EXPECT_EQ(written.size(), 28u);
}

TEST_F(PhotofitTree, BitmapsAre24BitWithTheKeyColourWhereTransparent)
{
    for (const Pair& p : Pairs) {
        const QDir beards(Root->QtFilePath(photofit_test::BeardFolder(p.Race, p.Colour)));
        const QDir hair(Root->QtFilePath(photofit_test::HairFolder(p.Race, p.Colour)));
        // The flag is true for beard 0 alone, which must be entirely key colour; the other
        // pictures must show something.
        std::vector<std::pair<QString, bool>> files;  // path, may be all key colour
        for (int b = 0; b <= 6; ++b)
            files.emplace_back(beards.filePath(QStringLiteral("%1.bmp").arg(b)), b == 0);
        for (const QString& name : Expected(p.Race, false))
            files.emplace_back(hair.filePath(name), false);
        for (const auto& [path, mayBeBlank] : files) {
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // In a bitmap file bytes 28 and 29 hold the bits per pixel, low byte first, so 24 is
            // stored as 24, 0. Reading the file itself is needed because a loaded QImage may have
            // another depth. The casts stop a byte above 127 from turning negative.
            const QByteArray header = file.read(30);
            ASSERT_EQ(header.left(2), QByteArray("BM"));
            EXPECT_EQ(static_cast<uint8_t>(header[28]) | static_cast<uint8_t>(header[29]) << 8, 24);
            const QImage image(path);
            ASSERT_EQ(image.size(), QSize(100, 120));
            // Of 12000 pixels more than 4000 must stay key colour, so at most 7999 may be visible.
            const int visible = photofit_test::VisiblePixels(image);
            if (mayBeBlank)
                EXPECT_EQ(visible, 0);  // clean-shaven
            else
                EXPECT_GT(visible, 40);
            // Every picture leaves most of the photo to the layers below.
            EXPECT_GT(100 * 120 - visible, 100 * 120 / 3);
        }
    }
}

// A beard grows on the cheeks and below: a pixel above row 48 would sit on
// the eyes or the forehead.
TEST_F(PhotofitTree, BeardsStayBelowTheEyes)
{
    for (const Pair& p : Pairs) {
        const QDir beards(Root->QtFilePath(photofit_test::BeardFolder(p.Race, p.Colour)));
        // Starts at 1 because beard 0 has no visible pixel to place.
        for (int b = 1; b <= 6; ++b) {
            const QImage beard(beards.filePath(QStringLiteral("%1.bmp").arg(b)));
            // ComposeFace draws beards at y = 0, so a row here is the same row of the photo, and
            // 48 is where the chin image starts.
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 100; ++x)
                    if ((beard.pixel(x, y) | 0xFF000000u) != art::PhotofitKeyColour) {
                        ASSERT_GE(y, 48) << "beard " << b << " race " << p.Race << " at " << x << "," << y;
                    }
        }
    }
}

// An ordinary file stands where the root folder should be, so no folder can be created below it.
// The failure must reach the caller as an exception and not as a partly written tree.
TEST(PhotofitTreeFailure, ThrowsWhenTheFolderCannotBeMade)
{
    test::TempDir dir;
    QFile blocker(dir.QtFilePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(art::WritePhotofitTree(dir.QtFilePath("file")), std::runtime_error);
}

}  // namespace
