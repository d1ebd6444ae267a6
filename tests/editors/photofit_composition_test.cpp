// The photofit composition with small synthetic collections and bitmaps:
// every expected picture is stacked here, pixel by pixel, from the images the
// test made, in the order and at the positions of the layer table.
#include "editors/photofit_composition.h"
#include "art/photofit/photofit_folders.h"
#include "support/same_pixels.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using editors::ComposePhotofit;
using editors::FaceCollections;
using editors::PhotofitFace;
using editors::PhotofitFiles;
using platform::KeyColour;

namespace {

enum Layer { Background, BackHair, Head, Chin, Mouth, Nose, Beard, TopHair };

// A distinct colour per layer, race, colour and image; a layer's key pixels
// lie on every third diagonal, so what lies below shows through there. A
// back-hair image that the art leaves blank is all key colour.
QImage LayerImage(Layer layer, int race, int colour, int image, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const QRgb fill = qRgb(20 + 25 * layer, 10 + 40 * race + 8 * colour, 5 * image);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x + y) % 3 == 0 ? KeyColour : fill);
    return picture;
}

bool BlankBackHair(int race, int image)
{
    return image == 6 || (image == 5 && race != 1) || (race == 1 && (image == 3 || image == 4));
}

QImage BackHairImage(int race, int colour, int image)
{
    if (BlankBackHair(race, image)) {
        QImage blank(100, 120, QImage::Format_RGB32);
        blank.fill(KeyColour);
        return blank;
    }
    return LayerImage(BackHair, race, colour, image, {100, 120});
}

void Fill(platform::ImageCollection& collection, int count, const std::function<QImage(int)>& image)
{
    for (int i = 1; i <= count; ++i)
        collection.Add(i, QString(), image(i));
}

FaceCollections SyntheticCollections()
{
    FaceCollections c;
    // The background is drawn opaque: its key pixels are copied as well.
    Fill(c.BackImages, 8, [](int i) { return LayerImage(Background, 0, 0, i, {122, 118}); });
    for (int r = 0; r < 5; ++r) {
        Fill(c.Eyes[size_t(r)], 5, [r](int i) { return LayerImage(Head, r, 0, i, {100, 120}); });
        Fill(c.Chins[size_t(r)], 12, [r](int i) { return LayerImage(Chin, r, 0, i, {100, 72}); });
        Fill(c.Mouths[size_t(r)], 7, [r](int i) { return LayerImage(Mouth, r, 0, i, {37, 23}); });
        Fill(c.Noses[size_t(r)], 6, [r](int i) { return LayerImage(Nose, r, 0, i, {30, 44}); });
        Fill(c.BlackBhair[size_t(r)], 6, [r](int i) { return BackHairImage(r, 0, i); });
    }
    for (int r : {0, 4})
        Fill(c.BrownBhair[r], 6, [r](int i) { return BackHairImage(r, 2, i); });
    Fill(c.RedBhair, 6, [](int i) { return BackHairImage(0, 3, i); });
    Fill(c.BlondeBhair, 6, [](int i) { return BackHairImage(0, 4, i); });
    return c;
}

QImage BeardBitmap(int race, int colour, int beard)
{
    return LayerImage(Beard, race, colour, beard, {100, 120});
}
QImage TopHairBitmap(int race, int colour, int number)
{
    return LayerImage(TopHair, race, colour, number, {100, 120});
}

// Draws layer onto expected at `at`, leaving out the key colour when keyed.
void Stack(QImage& expected, const QImage& layer, QPoint at, bool keyed)
{
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (expected.rect().contains(p) && !(keyed && layer.pixel(x, y) == KeyColour))
                expected.setPixel(p, layer.pixel(x, y));
        }
}

QImage Paper(QRgb colour = qRgb(1, 2, 3))
{
    QImage surface(130, 128, QImage::Format_RGB32);
    surface.fill(colour);
    return surface;
}

class PhotofitCompositionTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Bitmaps for every pair with folders, shared by the tests that
        // only read them.
        Shared = new test::TempDir;
        for (const art::photofit::PhotofitFolders& f : art::photofit::PhotofitFolderTable)
            WritePair(Shared->QtPath() + "/Graphics/", f);
    }
    static void TearDownTestSuite()
    {
        delete Shared;
        Shared = nullptr;
    }

    void SetUp() override
    {
        editors::InitHairTables(Tables);
        Graphics = Shared->QtPath() + "/Graphics/";
    }

    // A Graphics folder of the test's own, holding the bitmaps of one pair.
    void UseOwnFolder(int colour, int race)
    {
        Graphics = Root.QtPath() + "/Graphics/";
        WritePair(Graphics, *art::photofit::FoldersOf(colour, race));
    }

    // Beards 0 to 6 and every top-hair number of the race's table.
    static void WritePair(const QString& graphics, const art::photofit::PhotofitFolders& f)
    {
        for (int beard = 0; beard <= 6; ++beard)
            Write(graphics, QString(f.Beards) + QString::number(beard) + ".bmp",
                  BeardBitmap(f.Race, f.HairColour, beard));
        for (const editors::HairRow& row : art::photofit::RaceHairTable(f.Race))
            Write(graphics, QString(f.Hair) + QString::number(row[0]) + ".bmp",
                  TopHairBitmap(f.Race, f.HairColour, row[0]));
    }

    static void Write(const QString& graphics, const QString& relative, const QImage& image)
    {
        const QString path = graphics + relative;
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
    }
    void Write(const QString& relative, const QImage& image) { Write(Graphics, relative, image); }

    // The picture the layer table gives for face over surface, with the
    // bitmaps as the test wrote them (hasFiles: the pair has folders).
    QImage Expected(QImage surface, const PhotofitFace& f, bool hasFiles)
    {
        const editors::HairRow row = editors::RaceHairTable(Tables, f.Race)[f.HairStyle];
        Stack(surface, LayerImage(Background, 0, 0, f.Background + 1, {122, 118}), {0, 2}, false);
        const bool hasBackHair = f.HairColour == 0 || (f.HairColour == 2 && (f.Race == 0 || f.Race == 4)) ||
                                 (f.HairColour >= 3 && f.Race == 0);
        if (hasBackHair)
            Stack(surface, BackHairImage(f.Race, f.HairColour, row[1]), {12, 0}, true);
        if (f.Eyes < 5)
            Stack(surface, LayerImage(Head, f.Race, 0, f.Eyes + 1, {100, 120}), {11, 0}, true);
        if (f.Chin < 12)
            Stack(surface, LayerImage(Chin, f.Race, 0, f.Chin + 1, {100, 72}), {11, 48}, true);
        if (f.Mouth < 7)
            Stack(surface, LayerImage(Mouth, f.Race, 0, f.Mouth + 1, {37, 23}), {42, 79}, true);
        if (f.Nose < 6)
            Stack(surface, LayerImage(Nose, f.Race, 0, f.Nose + 1, {30, 44}), {46, 44}, true);
        if (hasFiles) {
            if (f.Beard <= 6)
                Stack(surface, BeardBitmap(f.Race, f.HairColour, f.Beard), {11, 0}, true);
            Stack(surface, TopHairBitmap(f.Race, f.HairColour, row[0]), {12, 0}, true);
        }
        return surface;
    }

    void Compose(QImage& surface, const PhotofitFace& face)
    {
        ComposePhotofit(surface, face, Collections, Tables, QFile::encodeName(Graphics).toStdString(), TmpImage, Files);
        EXPECT_EQ(TmpImage.Count(), 0);
    }

    static test::TempDir* Shared;
    test::TempDir Root;
    QString Graphics;
    editors::HairTables Tables;
    FaceCollections Collections = SyntheticCollections();
    platform::ImageCollection TmpImage;
    PhotofitFiles Files{"untouched beard", "untouched hair"};
};

test::TempDir* PhotofitCompositionTest::Shared = nullptr;

struct FaceCase {
    const char* What;
    PhotofitFace Face;      // race, colour, style, eyes, chin, mouth, nose, beard, background
    const char* BeardFile;  // relative to the Graphics folder; nullptr: none built
    const char* HairFile;
};

const FaceCase FaceCases[] = {
    {"black short: blank back hair, beard 0",
     {0, 0, 0, 0, 0, 0, 0, 0, 0},
     "photofit/beards/white/black/0.bmp",
     "photofit/hair/white/black/1.bmp"},
    {"black long",
     {0, 0, 22, 4, 11, 6, 5, 3, 7},
     "photofit/beards/white/black/3.bmp",
     "photofit/hair/white/black/2.bmp"},
    {"red long",
     {0, 3, 26, 1, 2, 3, 4, 6, 1},
     "photofit/beards/white/ginger/6.bmp",
     "photofit/hair/white/ginger/9.bmp"},
    {"blonde long",
     {0, 4, 41, 2, 3, 1, 2, 1, 2},
     "photofit/beards/white/blonde/1.bmp",
     "photofit/hair/white/blonde/32.bmp"},
    {"brown Caucasian",
     {0, 2, 33, 2, 3, 1, 2, 2, 3},
     "photofit/beards/white/medbrown/2.bmp",
     "photofit/hair/white/medbrown/20.bmp"},
    {"grey: no back hair",
     {2, 1, 5, 3, 4, 5, 1, 2, 4},
     "photofit/beards/asian/grey/2.bmp",
     "photofit/hair/asian/grey/3.bmp"},
    {"Afro-Caribbean image 5",
     {1, 0, 17, 1, 1, 1, 1, 4, 5},
     "photofit/beards/Caribbean/black/4.bmp",
     "photofit/hair/Caribbean/black/41.bmp"},
    {"Afro-Caribbean image 1",
     {1, 0, 20, 1, 1, 1, 1, 4, 5},
     "photofit/beards/Caribbean/black/4.bmp",
     "photofit/hair/Caribbean/black/43.bmp"},
    {"Oriental long",
     {3, 0, 29, 0, 5, 2, 3, 5, 6},
     "photofit/beards/oriental/black/5.bmp",
     "photofit/hair/oriental/black/49.bmp"},
    {"Latin brown",
     {4, 2, 43, 0, 5, 2, 3, 5, 6},
     "photofit/beards/Latin/medbrown/5.bmp",
     "photofit/hair/latin/medbrown/32.bmp"},
    {"Latin grey", {4, 1, 2, 0, 5, 2, 3, 0, 6}, "photofit/beards/Latin/grey/0.bmp", "photofit/hair/latin/grey/5.bmp"},
    // Pairs without folders: no file, no beard or top hair whatever the beard.
    {"brown Afro-Caribbean", {1, 2, 3, 1, 2, 3, 4, 5, 0}, nullptr, nullptr},
    {"red Latin", {4, 3, 30, 1, 2, 3, 4, 5, 0}, nullptr, nullptr},
    {"blonde Asian", {2, 4, 30, 1, 2, 3, 4, 5, 0}, nullptr, nullptr},
    {"brown Oriental", {3, 2, 3, 1, 2, 3, 4, 5, 0}, nullptr, nullptr},
    // Values beyond their collections leave their layers out.
    {"beyond the collections",
     {0, 0, 5, 5, 12, 7, 255, 7, 1},
     "photofit/beards/white/black/7.bmp",
     "photofit/hair/white/black/3.bmp"},
};

TEST_F(PhotofitCompositionTest, LayersStackInOrderAtTheirPositions)
{
    for (const FaceCase& c : FaceCases) {
        SCOPED_TRACE(c.What);
        Files = {"untouched beard", "untouched hair"};
        QImage surface = Paper();
        Compose(surface, c.Face);
        const QImage expected = Expected(Paper(), c.Face, c.BeardFile != nullptr);
        EXPECT_PRED_FORMAT2(test::SamePixels, surface, expected);
        if (c.BeardFile) {
            EXPECT_EQ(Files.BeardFile, (Graphics + c.BeardFile).toStdString());
            EXPECT_EQ(Files.HairFile, (Graphics + c.HairFile).toStdString());
        } else {
            EXPECT_EQ(Files.BeardFile, "untouched beard");
            EXPECT_EQ(Files.HairFile, "untouched hair");
        }
    }
}

TEST_F(PhotofitCompositionTest, SurfaceIsNotClearedAndTwoCompositionsAgreeInsideTheBackground)
{
    const PhotofitFace black{0, 0, 30, 1, 2, 3, 4, 5, 6};
    const PhotofitFace noFiles{1, 3, 4, 1, 2, 3, 4, 5, 0};
    QImage first = Paper(qRgb(50, 60, 70));
    Compose(first, black);
    QImage second = Paper(qRgb(90, 80, 70));
    Compose(second, noFiles);
    Compose(second, black);
    const QRect background(0, 2, 122, 118);
    EXPECT_PRED_FORMAT2(test::SamePixels, first.copy(background), second.copy(background));

    // Outside the background's rectangle only the beard and top hair draw,
    // and a composition without them leaves those pixels as they were.
    const QImage before = second;
    Compose(second, noFiles);
    EXPECT_PRED_FORMAT2(test::SamePixels, second, Expected(before, noFiles, false));
    EXPECT_NE(second.pixel(13, 0), qRgb(90, 80, 70));  // the top hair's row 0
}

TEST_F(PhotofitCompositionTest, BitmapsAreReadAgainForEveryComposition)
{
    UseOwnFolder(0, 0);
    const PhotofitFace face{0, 0, 3, 1, 2, 3, 4, 2, 1};
    QImage surface = Paper();
    Compose(surface, face);
    // A new beard 2 on disk shows at once.
    const QImage newBeard = LayerImage(Beard, 3, 3, 77, {100, 120});
    Write("photofit/beards/white/black/2.bmp", newBeard);
    Compose(surface, face);
    QImage expected = Expected(Paper(), face, false);
    Stack(expected, newBeard, {11, 0}, true);
    Stack(expected, TopHairBitmap(0, 0, 6), {12, 0}, true);
    EXPECT_PRED_FORMAT2(test::SamePixels, surface, expected);
}

TEST_F(PhotofitCompositionTest, MissingOrUnreadableBitmapLeavesItsLayerOut)
{
    UseOwnFolder(0, 0);
    const PhotofitFace face{0, 0, 3, 1, 2, 3, 4, 2, 1};
    ASSERT_TRUE(QFile::remove(Graphics + "photofit/beards/white/black/2.bmp"));
    QImage surface = Paper();
    Compose(surface, face);
    QImage expected = Expected(Paper(), face, false);
    Stack(expected, TopHairBitmap(0, 0, 6), {12, 0}, true);
    EXPECT_PRED_FORMAT2(test::SamePixels, surface, expected);

    QFile unreadable(Graphics + "photofit/hair/white/black/6.bmp");
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly | QIODevice::Truncate));
    unreadable.write("BM?");
    unreadable.close();
    surface = Paper();
    Compose(surface, face);
    EXPECT_PRED_FORMAT2(test::SamePixels, surface, Expected(Paper(), face, false));
}

TEST_F(PhotofitCompositionTest, FoldersAreFoundRegardlessOfCase)
{
    // A copy whose folders all came out in lower or upper case.
    UseOwnFolder(0, 4);
    const PhotofitFace face{4, 0, 30, 1, 2, 3, 4, 5, 6};
    const QString expectedBeard = Graphics + "photofit/beards/Latin/black/5.bmp";
    QImage reference = Paper();
    Compose(reference, face);
    EXPECT_EQ(Files.BeardFile, expectedBeard.toStdString());

    ASSERT_TRUE(QDir().rename(Graphics + "photofit/beards/Latin", Graphics + "photofit/beards/latin"));
    ASSERT_TRUE(QDir().rename(Graphics + "photofit/hair/latin", Graphics + "photofit/hair/LATIN"));
    ASSERT_TRUE(QDir().rename(Graphics + "photofit", Graphics + "Photofit"));
    QImage surface = Paper();
    Compose(surface, face);
    EXPECT_EQ(Files.BeardFile, expectedBeard.toStdString());
    EXPECT_PRED_FORMAT2(test::SamePixels, surface, reference);
    EXPECT_PRED_FORMAT2(test::SamePixels, surface, Expected(Paper(), face, true));
}

TEST_F(PhotofitCompositionTest, TopHairOfAnotherSizeIsDrawnAtTheBeardsSize)
{
    UseOwnFolder(0, 0);
    const PhotofitFace face{0, 0, 0, 1, 2, 3, 4, 2, 1};
    // Top hair 1 at twice the size: every second pixel of it, from (0, 0).
    QImage big(200, 240, QImage::Format_RGB32);
    const QImage small = TopHairBitmap(0, 0, 1);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 200; ++x)
            big.setPixel(x, y, small.pixel(x / 2, y / 2));
    Write("photofit/hair/white/black/1.bmp", big);
    QImage surface = Paper();
    Compose(surface, face);
    EXPECT_PRED_FORMAT2(test::SamePixels, surface, Expected(Paper(), face, true));
}

}  // namespace
