// The image collections the face editor draws from, and loading pictures by a
// path whose case may differ from the files on disk.
#include "platform/image_collection.h"
#include "editor_test_support.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using platform::DrawMode;
using platform::ImageCollection;
using platform::KeyColour;

namespace {

// Paper is the background of a fresh surface, so a pixel that still has it counts as not drawn.
// The four colours differ from each other, so a misplaced pixel is noticed.
const QRgb Red = qRgb(200, 0, 0), Green = qRgb(0, 200, 0), Blue = qRgb(0, 0, 200), Paper = qRgb(9, 9, 9);

// A picture from rows of pixels.
QImage Picture(std::initializer_list<std::initializer_list<QRgb>> rows)
{
    // The width comes from the first row, so there must be at least one row and the others must be
    // of the same length.
    const int height = int(rows.size()), width = int(rows.begin()->size());
    // QImage's comparison also takes the pixel format into account, so pictures and surfaces are
    // both built as RGB32.
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (QRgb pixel : row)
            image.setPixel(x++, y, pixel);
        ++y;
    }
    return image;
}

QImage Surface(int width = 6, int height = 4)
{
    // A new QImage has undefined pixels; without the fill, comparing two surfaces would mean
    // nothing.
    QImage surface(width, height, QImage::Format_RGB32);
    surface.fill(Paper);
    return surface;
}

TEST(ImageCollection, KeyedLeavesOutExactlyTheKeyColourOpaqueCopiesAll)
{
    // Close to the key colour but not equal to it: a comparison with a tolerance would wrongly
    // leave it out.
    const QRgb nearKey = qRgb(255, 0, 142);
    ImageCollection images;
    images.Add(1, "a", Picture({{Red, KeyColour}, {nearKey, Green}}));

    QImage keyed = Surface();
    images.Draw(1, keyed, 2, 1, DrawMode::Keyed);
    QImage opaque = Surface();
    images.Draw(1, opaque, 2, 1, DrawMode::Opaque);

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inside = x >= 2 && x < 4 && y >= 1 && y < 3;
            // The picture's top left corner is at (2, 1), so surface pixel (3, 1) is image pixel
            // (1, 0), the key colour: opaque drawing copies it, keyed drawing leaves Paper.
            // Outside the picture both modes must leave Paper.
            const QRgb image = inside ? images.Image(1).pixel(x - 2, y - 1) : Paper;
            EXPECT_EQ(opaque.pixel(x, y), image);
            EXPECT_EQ(keyed.pixel(x, y), image == KeyColour ? Paper : image);
        }
    }
    EXPECT_EQ(keyed.pixel(2, 2), nearKey);
}

TEST(ImageCollection, PositionsShiftOnAddAndRemove)
{
    ImageCollection images;
    // Positions count from 1, and Add puts the picture before the one now at that position. Blue,
    // then red at 1, gives red, blue; 3 is one past the end, so green goes last.
    images.Add(1, "blue", Picture({{Blue}}));
    images.Add(1, "red", Picture({{Red}}));      // before blue
    images.Add(3, "green", Picture({{Green}}));  // after it
    images.Add(9, "paper", Picture({{Paper}}));  // beyond the end: appended
    ASSERT_EQ(images.Count(), 4);
    EXPECT_EQ(images.Image(1).pixel(0, 0), Red);
    EXPECT_EQ(images.Image(2).pixel(0, 0), Blue);
    EXPECT_EQ(images.Image(3).pixel(0, 0), Green);
    EXPECT_EQ(images.Image(4).pixel(0, 0), Paper);

    // Removing 2 takes out blue and moves green to 2 and paper to 3. Position 4 was valid before
    // that, but is now past the end, so removing 0 and 4 changes nothing.
    images.Remove(2);
    images.Remove(0);
    images.Remove(4);
    ASSERT_EQ(images.Count(), 3);
    EXPECT_EQ(images.Image(2).pixel(0, 0), Green);

    // Outside the collection nothing is drawn.
    QImage surface = Surface();
    for (int index : {0, 4, -1, 256})
        images.Draw(index, surface, 0, 0, DrawMode::Opaque);
    EXPECT_EQ(surface, Surface());
}

TEST(ImageCollection, FirstPictureSetsTheSizeOthersAreStretchedToIt)
{
    ImageCollection images;
    images.Add(1, "", QImage());  // unreadable: holds its place, sets nothing
    EXPECT_TRUE(images.ImageSize().isEmpty());
    images.Add(2, "", Picture({{Red, Green}, {Blue, Red}}));
    // Each 2 by 2 block has a single colour, so the stretched result does not depend on which
    // pixel of a block is taken.
    images.Add(3, "",
               Picture({{Blue, Blue, Green, Green},
                        {Blue, Blue, Green, Green},
                        {KeyColour, KeyColour, Red, Red},
                        {KeyColour, KeyColour, Red, Red}}));
    EXPECT_EQ(images.ImageSize(), QSize(2, 2));
    EXPECT_EQ(images.Image(3), Picture({{Blue, Green}, {KeyColour, Red}}));

    QImage surface = Surface();
    images.Draw(1, surface, 0, 0, DrawMode::Opaque);
    EXPECT_EQ(surface, Surface());

    // Emptied, the collection takes its size from the next picture again.
    for (int i = 0; i < 3; ++i)
        images.Remove(1);
    // Had the old size of 2 by 2 survived, this 3 by 1 picture would be stretched to it.
    images.Add(1, "", Picture({{Red, Red, Red}}));
    EXPECT_EQ(images.ImageSize(), QSize(3, 1));
}

TEST(ImageCollection, DrawingIsClippedToTheSurface)
{
    ImageCollection images;
    images.Add(1, "", Picture({{Red, Green, Blue}, {Blue, KeyColour, Red}}));
    QImage surface = Surface(2, 2);
    // At (-1, 1) only the right two pixels of the picture's top row fall on the surface, in its
    // bottom row: green and blue.
    images.Draw(1, surface, -1, 1, DrawMode::Keyed);
    EXPECT_EQ(surface, Picture({{Paper, Paper}, {Green, Blue}}));
    // At (1, -1) only the bottom left pixel, blue, lands on the surface, at (1, 0). The row from
    // the draw before must stay.
    images.Draw(1, surface, 1, -1, DrawMode::Keyed);
    EXPECT_EQ(surface, Picture({{Paper, Blue}, {Green, Blue}}));
    images.Draw(1, surface, 5, 5, DrawMode::Opaque);
    EXPECT_EQ(surface, Picture({{Paper, Blue}, {Green, Blue}}));

    // A surface of another pixel format gets the same pixels.
    QImage rgb888 = Surface(2, 2).convertToFormat(QImage::Format_RGB888);
    images.Draw(1, rgb888, -1, 1, DrawMode::Keyed);
    EXPECT_EQ(rgb888.convertToFormat(QImage::Format_RGB32), Picture({{Paper, Paper}, {Green, Blue}}));
}

class LoadPictureTest : public testing::Test {
protected:
    QString Write(const QString& relative, const QImage& image)
    {
        const QString path = Root.QtFilePath(relative);
        // QImage::save does not create folders, so they are made first.
        QDir().mkpath(QFileInfo(path).path());
        // The format is named, so the spelling of the suffix does not decide how the file is
        // written.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    test::TempDir Root;
};

TEST_F(LoadPictureTest, FoldersAndFileNamesMatchRegardlessOfCase)
{
    const QImage picture = Picture({{Red, KeyColour}, {Blue, Green}});
    // The two trees spell the folder differently, Latin and latin, and the second file has an
    // upper-case suffix, so no single change of case would find both.
    Write("photofit/beards/Latin/black/3.bmp", picture);
    Write("photofit/hair/latin/black/12.BMP", picture);

    for (const char* path :
         {"photofit/beards/Latin/black/3.bmp", "photofit/beards/latin/black/3.bmp", "PHOTOFIT/Beards/LATIN/Black/3.Bmp",
          "photofit/hair/latin/black/12.bmp", "photofit/hair/Latin/black/12.bmp"}) {
        // On a case-sensitive file system only the first path matches as written; the others need
        // the search.
        const QImage loaded = platform::LoadPicture(Root.FilePath(path));
        EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), picture) << path;
    }
    // The result is the path as spelled on disk, not as it was asked for.
    EXPECT_EQ(platform::FindIgnoringCase(Root.FilePath("photofit/hair/LATIN/BLACK/12.bmp")),
              Root.FilePath("photofit/hair/latin/black/12.BMP"));
}

TEST_F(LoadPictureTest, MissingOrUnreadableGivesNoPicture)
{
    Write("hair/1.bmp", Picture({{Red}}));
    QFile garbage(Root.QtFilePath("hair/2.bmp"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // Starts with BM, the mark of a bitmap file, so the file can only be rejected once its
    // contents are read.
    garbage.write("BM not really a bitmap");
    garbage.close();

    // In order: a missing file, an unreadable one, a folder, a missing folder, and a path that
    // goes through a file.
    for (const char* path : {"hair/3.bmp", "hair/2.bmp", "hair", "beards/1.bmp", "hair/1.bmp/1.bmp"})
        EXPECT_TRUE(platform::LoadPicture(Root.FilePath(path)).isNull()) << path;
    // The folder matches apart from its case but the file does not exist, so no partial path may
    // come back.
    EXPECT_EQ(platform::FindIgnoringCase(Root.FilePath("Hair/3.bmp")), std::string());
}

TEST_F(LoadPictureTest, PaletteBitmapKeepsTheKeyColour)
{
    QImage indexed(2, 1, QImage::Format_Indexed8);
    // Pixels hold positions in this table, so keyed drawing works only if the colour behind the
    // position is compared.
    indexed.setColorTable({KeyColour, Green});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    Write("beard.bmp", indexed);

    ImageCollection images;
    images.Add(1, "beard", platform::LoadPicture(Root.FilePath("beard.bmp")));
    QImage surface = Surface(2, 1);
    images.Draw(1, surface, 0, 0, DrawMode::Keyed);
    EXPECT_EQ(surface, Picture({{Paper, Green}}));
}

}  // namespace
