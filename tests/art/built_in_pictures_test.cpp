// The pictures compiled into the program are the ones the art code draws,
// colour for colour; and the raw form they travel in keeps any image exactly.
#include "art/built_in/built_in_pictures.h"
#include "art/app_icon.h"
#include "art/fonts.h"
#include "art/raw_picture.h"
#include "art/splash_picture.h"
#include "art/toolbar_picture.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Same size, format, row length, colour table and bytes in every row.
void ExpectSameImage(const QImage& actual, const QImage& expected)
{
    ASSERT_FALSE(actual.isNull());
    ASSERT_EQ(actual.size(), expected.size());
    ASSERT_EQ(actual.format(), expected.format());
    ASSERT_EQ(actual.bytesPerLine(), expected.bytesPerLine());
    EXPECT_EQ(actual.colorTable(), expected.colorTable());
    for (int y = 0; y < expected.height(); ++y)
        ASSERT_EQ(std::memcmp(actual.constScanLine(y), expected.constScanLine(y), size_t(expected.bytesPerLine())), 0)
            << "row " << y;
}

TEST(BuiltInPictures, AreWhatTheArtCodeDraws)
{
    art::InstallFontSubstitutes();
    const struct {
        const char* Name;
        std::function<QImage()> BuiltIn, Drawn;
    } pictures[] = {
        {"splash", art::BuiltInSplashPicture, art::SplashPicture},
        {"toolbar", art::BuiltInToolbarPicture, art::ToolbarPicture},
        {"icon", art::BuiltInAppIcon, art::AppIcon},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.Name);
        ExpectSameImage(picture.BuiltIn(), picture.Drawn());
    }
}

// An image whose every byte differs from its neighbours', so a shifted row
// or a lost colour shows.
QImage Patterned(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> colours;
        for (int i = 0; i < 37; ++i)
            colours.push_back(qRgba(i * 7, 255 - i, i * 3, i == 0 ? 0 : 255));
        image.setColorTable(colours);
    }
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.bytesPerLine(); ++x)
            row[x] = uchar(format == QImage::Format_Indexed8 ? (x + 3 * y) % 37 : x * 13 + y * 7);
    }
    return image;
}

TEST(RawPicture, KeepsEveryFormatWhereverItsBytesLie)
{
    const QImage images[] = {
        Patterned(33, 7, QImage::Format_RGB888),  // rows padded to 100 bytes
        Patterned(5, 4, QImage::Format_Indexed8),
        Patterned(3, 2, QImage::Format_ARGB32),
    };
    for (const QImage& image : images) {
        SCOPED_TRACE(image.format());
        const QByteArray bytes = art::RawPictureBytes(image);
        // Shared where the rows lie 4-byte aligned, copied where they do not.
        QByteArray buffer(bytes.size() + 8, '\0');
        uchar* aligned = reinterpret_cast<uchar*>(buffer.data());
        aligned += (4 - reinterpret_cast<uintptr_t>(aligned) % 4) % 4;
        for (int offset : {0, 1}) {
            SCOPED_TRACE(offset);
            std::memcpy(aligned + offset, bytes.constData(), size_t(bytes.size()));
            ExpectSameImage(art::RawPicture(aligned + offset, bytes.size()), image);
        }
    }
}

TEST(RawPicture, RefusesBytesThatHoldNoPicture)
{
    const QByteArray good = art::RawPictureBytes(Patterned(4, 3, QImage::Format_RGB888));
    const auto changed = [&](int at, char value) {
        QByteArray bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* Why;
        QByteArray Bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only, cut short", good.left(20)},
        {"a row missing", good.left(good.size() - 12)},
        {"a byte too many", good + QByteArray(1, '\0')},
        {"another magic", changed(0, 'X')},
        {"width 0", changed(8, 0)},
        {"no such format", changed(16, 120)},
        {"rows shorter than the width", changed(20, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_TRUE(art::RawPicture(reinterpret_cast<const uchar*>(c.Bytes.constData()), c.Bytes.size()).isNull());
    }
}

}  // namespace
