// Reducing a full-colour picture to 256 colours.
#include "art/indexed_colour.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// w x h pixels, each a different colour when w * h is at most 2^18.
QImage Spectrum(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            // The odd factor 7 gives 256 neighbouring values of i different reds, and the shifted
            // terms part pixels whose reds repeat: i = 1 gives (7, 13, 0) and i = 257 gives (7,
            // 18, 16).
            image.setPixel(x, y, qRgb((i * 7) & 0xff, (i * 13 + (i >> 8) * 5) & 0xff, (i >> 4) & 0xff));
        }
    return image;
}

TEST(ToIndexed8, KeepsEveryColourOfAPictureWithFewEnough)
{
    // Exactly as many colours as an 8-bit palette holds, so nothing may be merged and the way back
    // must be exact.
    const QImage image = Spectrum(16, 16);  // 256 colours
    ASSERT_EQ(art::DistinctColours(image).size(), 256);
    const QImage indexed = art::ToIndexed8(image);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), image);
}

TEST(ToIndexed8, ReducesManyColoursTo256KeepingTheGivenOnesExact)
{
    QImage image = Spectrum(120, 100);
    const QList<QRgb> keep{qRgb(1, 2, 3), qRgb(250, 0, 250)};
    // Each kept colour is planted in one pixel of 12,000, too few to earn a palette entry by
    // frequency alone.
    image.setPixel(0, 0, keep[0]);
    image.setPixel(5, 5, keep[1]);
    // Guards the test itself: with 256 colours or fewer no reduction would take place.
    ASSERT_GT(art::DistinctColours(image).size(), 5000);

    const QImage indexed = art::ToIndexed8(image, keep);
    ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorCount(), 256);
    EXPECT_EQ(indexed.pixel(0, 0), keep[0]);
    EXPECT_EQ(indexed.pixel(5, 5), keep[1]);
    // Every other pixel lands near its own colour.
    int far = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = indexed.pixel(x, y);
            // Adds 1 when the three channel differences sum to more than 120: 40 in each channel
            // is still near, 41 in one of them is far.
            far += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 120;
        }
    // 12,000 / 50 = 240, so fewer than 2% of the pixels may land far from their colour.
    EXPECT_LT(far, image.width() * image.height() / 50);
    // A second run must give the same palette and indexes, so the result depends on the input
    // alone.
    EXPECT_EQ(indexed, art::ToIndexed8(image, keep));
}

TEST(ToIndexed8, GivesSeeThroughPixelsOneTransparentEntry)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(200, 20, 30, 100));  // below half: see-through
    image.setPixel(2, 0, qRgba(0, 128, 0, 200));    // above half: opaque
    image.setPixel(3, 0, qRgb(255, 255, 255));
    const QImage indexed = art::ToIndexed8(image);
    // One shared see-through entry, green and white. The first two pixels differ in colour and
    // alpha, so keeping them apart would give four.
    EXPECT_EQ(indexed.colorCount(), 3);
    EXPECT_EQ(indexed.pixelIndex(0, 0), 0);
    EXPECT_EQ(indexed.pixelIndex(1, 0), 0);
    EXPECT_EQ(qAlpha(indexed.color(0)), 0);
    // qRgb has full alpha, so the pixel that came in with alpha 200 must come out wholly opaque.
    EXPECT_EQ(indexed.pixel(2, 0), qRgb(0, 128, 0));
    EXPECT_EQ(indexed.pixel(3, 0), qRgb(255, 255, 255));
}

}  // namespace
