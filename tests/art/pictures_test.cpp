// The built-in pictures and the Graphics folder art: sizes, colour depths,
// and the places where the windows lay texts and bars over them.
#include "art/app_icon.h"
#include "art/fonts.h"
#include "art/main_background.h"
#include "art/save_button_looks.h"
#include "art/splash_picture.h"
#include "art/toolbar_picture.h"
#include "picture_checks.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

using art_test::LightnessIn;

struct PictureCase {
    const char* Name;
    std::function<QImage()> Make;
    QSize Size;
    bool Indexed;  // 256 colours
};

const PictureCase Pictures[] = {
    {"SplashPicture", art::SplashPicture, {500, 375}, false},
    {"ToolbarPicture", art::ToolbarPicture, {800, 75}, true},
    {"AppIcon", art::AppIcon, {32, 32}, true},
    {"MainBackground", art::MainBackground, {705, 405}, false},
    {"SavePressedLook", art::SavePressedLook, {75, 75}, false},
    {"SaveOverLook", art::SaveOverLook, {75, 75}, false},
};

class ArtPictures : public testing::Test {
protected:
    void SetUp() override { art::InstallFontSubstitutes(); }
};

TEST_F(ArtPictures, HaveTheirSizesDepthsAndComeOutTheSameEveryTime)
{
    for (const PictureCase& c : Pictures) {
        SCOPED_TRACE(c.Name);
        const QImage picture = c.Make();
        EXPECT_EQ(picture.size(), c.Size);
        if (c.Indexed) {
            EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
            EXPECT_LE(picture.colorCount(), 256);
            EXPECT_GT(picture.colorCount(), 16);  // really drawn, not a flat fill
        } else {
            EXPECT_FALSE(picture.hasAlphaChannel());
            EXPECT_GE(picture.depth(), 24);
        }
        EXPECT_EQ(picture, c.Make());
    }
}

TEST_F(ArtPictures, SplashHoldsTheSolidBlackBarBoxAndNothingBlackAroundIt)
{
    const QImage splash = art::SplashPicture();
    EXPECT_EQ(splash.format(), QImage::Format_RGB888);
    for (int y = 204; y <= 233; ++y)
        for (int x = 80; x <= 411; ++x)
            ASSERT_EQ(splash.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;

    // The rows and columns just outside the box are not all black, so the box
    // is exactly 332 x 30.
    const QRect outside[] = {{80, 203, 332, 1}, {80, 234, 332, 1}, {79, 204, 1, 30}, {412, 204, 1, 30}};
    for (const QRect& edge : outside) {
        SCOPED_TRACE(
            QString("%1,%2 %3x%4").arg(edge.x()).arg(edge.y()).arg(edge.width()).arg(edge.height()).toStdString());
        EXPECT_GT(LightnessIn(splash, edge).Lightest, 60);
    }
}

TEST_F(ArtPictures, SplashIsLightWhereTheBlackTitleAndMessageLie)
{
    // Title at y 84 to 117 and message at y 179 to 201, from x 12 to 485 (the
    // save window's labels sit one to five pixels further right).
    const QImage splash = art::SplashPicture();
    for (const QRect& area : {QRect(12, 84, 478, 34), QRect(12, 179, 478, 23)}) {
        SCOPED_TRACE(area.y());
        EXPECT_GT(LightnessIn(splash, area).Darkest, 180);
        EXPECT_LT(LightnessIn(splash, area).Lightest - LightnessIn(splash, area).Darkest, 50);
    }
}

TEST_F(ArtPictures, ToolbarIsDarkUnderTheVersionLabel)
{
    // The label is 41 x 25 at (656, 48); its 19-pixel glyphs end above the
    // strip's bottom rule at y 72.
    const QImage toolbar = art::ToolbarPicture();
    EXPECT_LT(LightnessIn(toolbar, QRect(656, 48, 41, 22)).Lightest, 90);
}

TEST_F(ArtPictures, MainBackgroundIsDarkUnderTheWhiteLabels)
{
    // Client rectangles of the labels, less the image's place at (1, 76).
    const QImage background = art::MainBackground();
    const QRect labels[] = {{29, 103, 329, 25}, {24, 160, 420, 25}, {27, 256, 411, 198}};
    for (const QRect& label : labels) {
        SCOPED_TRACE(label.y());
        const QRect area = label.translated(-1, -76).intersected(background.rect());
        EXPECT_LT(LightnessIn(background, area).Lightest, 70);
    }
}

TEST_F(ArtPictures, SaveLooksMeetTheToolbarStripWithoutASeam)
{
    // The normal look's outer columns are the strip's at x 30 and 104.
    const QImage toolbar = art::ToolbarPicture();
    const QImage look = art::SavePressedLook();
    for (int y = 0; y < 75; ++y) {
        EXPECT_EQ(look.pixel(0, y), toolbar.pixel(30, y)) << y;
        EXPECT_EQ(look.pixel(74, y), toolbar.pixel(104, y)) << y;
        EXPECT_EQ(toolbar.pixel(29, y), toolbar.pixel(30, y)) << y;
    }
}

TEST_F(ArtPictures, SaveOverLookIsPlainlyDifferentFromTheNormalLook)
{
    const QImage normal = art::SavePressedLook();
    const QImage over = art::SaveOverLook();
    int differing = 0;
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 75; ++x)
            differing += art_test::Lightness(normal.pixel(x, y)) - art_test::Lightness(over.pixel(x, y)) > 20 ||
                         art_test::Lightness(over.pixel(x, y)) - art_test::Lightness(normal.pixel(x, y)) > 20;
    EXPECT_GT(differing, 75 * 75 / 3);
}

}  // namespace
