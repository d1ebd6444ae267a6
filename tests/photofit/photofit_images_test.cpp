// The built-in collections: their sizes and counts, where the blank images
// are, and that the layers meet when drawn where the face editor draws them.
#include "photofit_test_support.h"

#include "art/photofit/photofit_images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using art::Collection;

// Races lists the race instances whose images are checked and counted, which is not always the
// full set of races a collection answers for: BackImages lists 0 alone, yet the tests expect it to
// exist for all five.
struct Expected {
    Collection Which;
    const char* Name;
    int Width;
    int Height;
    int Images;
    std::vector<int> Races;
};

// The totals checked below come from this table, as Images times the length of Races: 8 + 25 + 60
// + 35 + 30 + 30 + 12 + 6 + 6 = 212 images in 30 instances. A change to a row means new totals
// too.
const Expected Collections[] = {
    {Collection::BackImages, "BackImages", 122, 118, 8, {0}},
    {Collection::Eyes, "Eyes", 100, 120, 5, {0, 1, 2, 3, 4}},
    {Collection::Chins, "Chins", 100, 72, 12, {0, 1, 2, 3, 4}},
    {Collection::Mouths, "Mouths", 37, 23, 7, {0, 1, 2, 3, 4}},
    {Collection::Noses, "Noses", 30, 44, 6, {0, 1, 2, 3, 4}},
    {Collection::BlackBhair, "BlackBhair", 100, 120, 6, {0, 1, 2, 3, 4}},
    {Collection::BrownBhair, "BrownBhair", 100, 120, 6, {0, 4}},
    {Collection::RedBhair, "RedBhair", 100, 120, 6, {0}},
    {Collection::BlondeBhair, "BlondeBhair", 100, 120, 6, {0}},
};

bool IsBackHair(Collection c)
{
    return c == Collection::BlackBhair || c == Collection::BrownBhair || c == Collection::RedBhair ||
           c == Collection::BlondeBhair;
}

// Tests for a box of 40 either way on each channel, so (215, 40, 103) is near and (214, 40, 103)
// is not. Green needs only an upper bound because a channel cannot go below 0. The caller has to
// let the exact key colour through first, since this function makes no exception for it.
bool NearKey(QRgb c)
{
    return std::abs(qRed(c) - 255) <= 40 && qGreen(c) <= 40 && std::abs(qBlue(c) - 143) <= 40;
}

// With the dialog's own tmpImage, which starts empty, these make 31 collections.
TEST(PhotofitImages, ThirtyCollectionsOfTwoHundredAndTwelveImages)
{
    int collections = 0;
    int images = 0;
    for (const Expected& e : Collections) {
        SCOPED_TRACE(e.Name);
        EXPECT_EQ(art::CollectionImageCount(e.Which), e.Images);
        for (int race = 0; race < 5; ++race) {
            // BackImages is exempted from the lookup because its list holds race 0 alone while
            // each race must find it.
            const bool expected =
                e.Which == Collection::BackImages || std::find(e.Races.begin(), e.Races.end(), race) != e.Races.end();
            EXPECT_EQ(art::CollectionExists(e.Which, race), expected) << "race " << race;
            if (!expected) {
                EXPECT_TRUE(art::PhotofitCollection(e.Which, race).empty()) << "race " << race;
            }
        }
        // Only listed instances are counted, so the shared backgrounds add 8 images once and not
        // five times.
        for (int race : e.Races) {
            const auto all = art::PhotofitCollection(e.Which, race);
            ASSERT_EQ(static_cast<int>(all.size()), e.Images) << "race " << race;
            ++collections;
            images += static_cast<int>(all.size());
            for (const QImage& image : all)
                EXPECT_EQ(image.size(), QSize(e.Width, e.Height)) << "race " << race;
            // Image numbers are 1-based; there is nothing either side.
            EXPECT_TRUE(art::PhotofitImage(e.Which, race, 0).isNull());
            EXPECT_TRUE(art::PhotofitImage(e.Which, race, e.Images + 1).isNull());
            // Ties the 1-based image number to the 0-based list: image 5 of Eyes must be all[4].
            EXPECT_EQ(art::PhotofitImage(e.Which, race, e.Images), all.back());
        }
    }
    EXPECT_EQ(collections, 30);
    EXPECT_EQ(images, 212);
    // Races run from 0 to 4, so one step outside at either end must give a null image, even with a
    // valid image number.
    EXPECT_TRUE(art::PhotofitImage(Collection::Eyes, 5, 1).isNull());
    EXPECT_TRUE(art::PhotofitImage(Collection::Eyes, -1, 1).isNull());
}

// Blank: image 6 of every back-hair collection, image 5 of all but
// BlackBhair(1), images 3 and 4 of BlackBhair(1). Everything else shows art,
// each image of an instance its own, with no pixel blended towards the key.
TEST(PhotofitImages, BlankImagesExactlyWhereDueAndArtEverywhereElse)
{
    // SCOPED_TRACE names the collection, race and image in each failure, which the pixel message
    // alone would not tell.
    for (const Expected& e : Collections)
        for (int race : e.Races) {
            const auto all = art::PhotofitCollection(e.Which, race);
            for (int i = 1; i <= static_cast<int>(all.size()); ++i) {
                SCOPED_TRACE(testing::Message() << e.Name << "(" << race << ") image " << i);
                const QImage& image = all[i - 1];
                bool blank = false;
                if (IsBackHair(e.Which)) {
                    const bool caribbeanBlack = e.Which == Collection::BlackBhair && race == 1;
                    // For BlackBhair(1) this gives blanks at 3, 4 and 6; for the other back-hair
                    // instances it gives 5 and 6.
                    blank = i == 6 || (i == 5 && !caribbeanBlack) || (caribbeanBlack && (i == 3 || i == 4));
                }
                const int visible = photofit_test::VisiblePixels(image);
                if (blank)
                    EXPECT_EQ(visible, 0);
                else
                    EXPECT_GT(visible, 20);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        // Alpha is forced to opaque so that only red, green and blue decide
                        // whether the pixel equals the key.
                        const QRgb c = image.pixel(x, y) | 0xFF000000u;
                        // A blended pixel would not equal the key, so a keyed copy would draw it
                        // as a pinkish fringe. ASSERT ends the test at the first such pixel
                        // instead of reporting thousands.
                        ASSERT_TRUE(c == art::PhotofitKeyColour || !NearKey(c)) << x << "," << y;
                    }
                // Comparing with earlier images alone meets each pair once. Blank images are
                // skipped because two blanks of one size show the same pixels and would fail here.
                for (int j = 1; j < i && !blank; ++j) {
                    EXPECT_NE(image, all[j - 1]) << "same as image " << j;
                }
            }
        }
}

TEST(PhotofitImages, BackgroundsAreOpaqueScenes)
{
    for (int i = 1; i <= 8; ++i) {
        const QImage image = art::PhotofitImage(Collection::BackImages, 0, i);
        // 122 * 118 is the whole image, so a single pixel in the key colour fails the test.
        EXPECT_EQ(photofit_test::VisiblePixels(image), 122 * 118) << "image " << i;
        // One instance serves every race.
        EXPECT_EQ(image, art::PhotofitImage(Collection::BackImages, 3, i)) << "image " << i;
    }
}

// Drawn where the face editor draws them, head and chin close up with no gap
// down the middle of the face, and every pixel of a mouth or nose lies on skin.
TEST(PhotofitImages, HeadChinMouthAndNoseLineUp)
{
    // Keyed copies leave this green showing wherever neither part has art, so a green pixel left
    // on the face marks a gap. The check relies on no head or chin using pure green itself.
    const QRgb background = qRgb(0, 255, 0);
    for (int race = 0; race < 5; ++race)
        for (int chin = 1; chin <= 12; ++chin) {
            SCOPED_TRACE(testing::Message() << "race " << race << " chin " << chin);
            QImage face(130, 128, QImage::Format_RGB32);
            face.fill(background);
            // The positions here and for the mouth and nose below repeat those in ComposeFace and
            // have to change with them. The head fills rows 0 to 119 and the chin rows 48 to 119,
            // so the chin is drawn second, over the lower part of the head.
            photofit_test::KeyedBlit(face, art::PhotofitImage(Collection::Eyes, race, 1), 11, 0);
            photofit_test::KeyedBlit(face, art::PhotofitImage(Collection::Chins, race, chin), 11, 48);
            // This block of 32 columns and 79 rows spans the seam at row 48, where the chin image
            // begins.
            for (int y = 20; y <= 98; ++y)
                for (int x = 45; x <= 76; ++x)
                    ASSERT_NE(face.pixel(x, y) | 0xFF000000u, background) << x << "," << y;
            // Mouths and noses are only looked up against the face, never drawn on it, so each one
            // is tested against bare head and chin and one cannot hide a gap from the next.
            for (int m = 1; m <= 7; ++m) {
                const QImage mouth = art::PhotofitImage(Collection::Mouths, race, m);
                for (int y = 0; y < mouth.height(); ++y)
                    for (int x = 0; x < mouth.width(); ++x)
                        if ((mouth.pixel(x, y) | 0xFF000000u) != art::PhotofitKeyColour) {
                            // A 37 x 23 mouth at (42, 79) reaches column 78 and row 101, inside
                            // the 130 x 128 face, so the pixel read needs no bounds check.
                            ASSERT_NE(face.pixel(42 + x, 79 + y) | 0xFF000000u, background)
                                << "mouth " << m << " at " << x << "," << y;
                        }
            }
            for (int n = 1; n <= 6; ++n) {
                const QImage nose = art::PhotofitImage(Collection::Noses, race, n);
                for (int y = 0; y < nose.height(); ++y)
                    for (int x = 0; x < nose.width(); ++x)
                        if ((nose.pixel(x, y) | 0xFF000000u) != art::PhotofitKeyColour) {
                            ASSERT_NE(face.pixel(46 + x, 44 + y) | 0xFF000000u, background)
                                << "nose " << n << " at " << x << "," << y;
                        }
            }
        }
}

}  // namespace
