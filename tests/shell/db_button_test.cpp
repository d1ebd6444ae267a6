// The bitmap button: the strict hit test, each look copied onto the owner's
// surface and repainted at once at exactly the button's rectangle, the
// disabled rules, and the looks cut to the rectangle.
#include "shell_fixture.h"

#include "platform/persistent_surface.h"
#include "shell/db_button.h"
#include "support/paint_log.h"
#include "support/temp_dir.h"

#include <QPaintEvent>
#include <gtest/gtest.h>

namespace {

// Draws one bitmap button on a 200 x 100 window and reads back the pixels and repaints that
// result. The fixture writes the four looks as files, hands them to the button together with the
// window and its surface, then logs the window's paint events. Tests that count repaints clear the
// log first, since it keeps growing. The right and bottom edges are exclusive: a look 75 wide at
// left 30 covers x 30 to 104, and 105 is already background.
const QRect Button(30, 0, 75, 75);  // left 30, top 0, right 105, bottom 75
const QRgb Background = qRgb(10, 10, 10);
const QRgb NormalColour = qRgb(200, 0, 0), OverColour = qRgb(0, 200, 0), PressedColour = qRgb(0, 0, 200),
           DisabledColour = qRgb(120, 120, 120);

using test::PaintLog;

class DBButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.Surface().fill(Background);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        // Lets paints still pending from the first show run out before the log is installed.
        QTest::qWait(10);
    }

    std::string Look(const char* name, QRgb colour, QSize size = QSize(75, 75))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // Marks the last pixel, so that a look shifted or cut by one shows up at (104, 74).
        image.setPixel(size.width() - 1, size.height() - 1, qRgb(255, 255, 255));  // the far corner
        const QString path = Dir.QtFilePath(name);
        image.save(path, "BMP");
        return path.toStdString();
    }

    void SetUpButton(QSize normalSize = QSize(75, 75))
    {
        // The last four numbers are top, left, bottom and right: 0, 30, 75, 105, the same
        // rectangle as Button.
        SaveButton.add(Look("normal.bmp", NormalColour, normalSize), Look("over.bmp", OverColour),
                       Look("pressed.bmp", PressedColour), Look("disabled.bmp", DisabledColour), &Window,
                       &Window.Surface(), 0, 30, 75, 105);
        Window.installEventFilter(&Log);
    }

    void TearDown() override
    {
        Window.removeEventFilter(&Log);
        SaveButton.Delete();
    }

    QRgb At(int x, int y) { return Window.Surface().pixel(x, y); }
    // The colour that fills the button's rectangle, or 0 when it is mixed.
    QRgb Shown()
    {
        // One is taken off the right and bottom, so the block is 74 x 74 and leaves out the marked
        // pixel at (104, 74). The test colours are opaque, so none of them equals the 0 returned
        // for a mix.
        const QImage block = Window.Surface().copy(Button.adjusted(0, 0, -1, -1));
        const QRgb first = block.pixel(0, 0);
        for (int y = 0; y < block.height(); ++y)
            for (int x = 0; x < block.width(); ++x)
                if (block.pixel(x, y) != first)
                    return 0;
        return first;
    }

    test::TempDir Dir;
    platform::PersistentSurface Window{QSize(200, 100)};
    shell::DBButton SaveButton;
    PaintLog Log;
};

TEST_F(DBButtonTest, InRegionIsStrictOnRealNumbers)
{
    SetUpButton();
    struct Point {
        float X, Y;
        uint8_t Inside;
    };
    // 30 and 105 are outside, 30.5 and 104.9 inside: coordinates cut to whole numbers would lose
    // the first of these two, rounded ones the second.
    const Point points[] = {
        {31, 1, 1},   {104, 74, 1}, {30.5f, 10, 1}, {60, 30, 1}, {30, 10, 0},
        {105, 10, 0}, {50, 0, 0},   {50, 75, 0},    {-1, -1, 0}, {104.9f, 74.9f, 1},
    };
    for (const Point& p : points)
        EXPECT_EQ(SaveButton.InRegion(p.X, p.Y), p.Inside) << p.X << ", " << p.Y;
}

TEST_F(DBButtonTest, EachLookLandsOnTheSurfaceAndRepaintsExactlyTheButton)
{
    SetUpButton();
    const std::pair<void (shell::DBButton::*)(), QRgb> looks[] = {
        {&shell::DBButton::DrawNormal, NormalColour},
        {&shell::DBButton::DrawOver, OverColour},
        {&shell::DBButton::DrawPressed, PressedColour},
        {&shell::DBButton::DrawOver, OverColour},  // the same look again still draws
        {&shell::DBButton::DrawOver, OverColour},
    };
    for (const auto& [draw, colour] : looks) {
        Log.Rects.clear();
        (SaveButton.*draw)();
        EXPECT_EQ(At(31, 1), colour);
        EXPECT_EQ(At(104, 74), qRgb(255, 255, 255)) << "the look's far corner at the rectangle's last pixel";
        EXPECT_EQ(At(29, 10), Background);
        EXPECT_EQ(At(105, 10), Background);
        EXPECT_EQ(At(50, 75), Background);
        // No events are processed between the draw and this check, so a repaint merely queued
        // would not be in the log yet.
        EXPECT_EQ(Log.Rects, QList<QRect>{Button}) << "repainted before the call returned";
    }
}

TEST_F(DBButtonTest, DrawPressedOffsetCopiesWithoutRepainting)
{
    SetUpButton();
    SaveButton.DrawPressed();
    const QImage pressed = Window.Surface().copy();
    SaveButton.DrawNormal();
    Log.Rects.clear();
    SaveButton.DrawPressedOffset(0, 0);
    EXPECT_EQ(Window.Surface(), pressed);
    EXPECT_TRUE(Log.Rects.isEmpty());

    // Moved by the offsets, and grown by them.
    Window.Surface().fill(Background);
    SaveButton.DrawPressedOffset(2, 3);
    EXPECT_EQ(At(31, 2), Background);
    EXPECT_EQ(At(32, 3), PressedColour);
    // Left 30 + 2 + 74 gives 106 and top 0 + 3 + 74 gives 77, both past the button's own last
    // pixel (104, 74).
    EXPECT_EQ(At(106, 77), qRgb(255, 255, 255)) << "the whole 75 x 75 look, one block further";
    EXPECT_TRUE(Log.Rects.isEmpty());
}

TEST_F(DBButtonTest, DisabledButtonDrawsNothingButStillHitTests)
{
    SetUpButton();
    SaveButton.DrawNormal();
    EXPECT_EQ(SaveButton.IsDisabled(), 0);
    Log.Rects.clear();
    SaveButton.Disable();
    EXPECT_EQ(SaveButton.IsDisabled(), 1);
    EXPECT_EQ(At(60, 30), DisabledColour);
    EXPECT_EQ(Log.Rects.size(), 1);

    // The background is put back so that drawing by the next calls would show. The log is not
    // cleared, so the count of 1 below is still that of the first Disable.
    Window.Surface().fill(Background);
    SaveButton.Disable();  // a second time draws nothing
    SaveButton.DrawOver();
    SaveButton.DrawPressed();
    SaveButton.DrawNormal();
    SaveButton.DrawPressedOffset(0, 0);
    EXPECT_EQ(Shown(), Background);
    EXPECT_EQ(Log.Rects.size(), 1);
    // A disabled button still reports the hit, so a caller that must ignore it has to ask
    // IsDisabled as well.
    EXPECT_EQ(SaveButton.InRegion(60, 30), 1);

    SaveButton.Enable();
    EXPECT_EQ(SaveButton.IsDisabled(), 0);
    EXPECT_EQ(At(60, 30), NormalColour);
    Window.Surface().fill(Background);
    SaveButton.Enable();  // enabling an enabled button draws the normal look again
    EXPECT_EQ(At(60, 30), NormalColour);
}

TEST_F(DBButtonTest, LargerLookIsCutAndAMissingOneDrawsNothing)
{
    // Columns and rows 75 to 79 of this look would land at x 105 to 109 and y 75 to 79, which must
    // stay background.
    SetUpButton(QSize(80, 80));
    SaveButton.DrawNormal();
    EXPECT_EQ(Shown(), NormalColour) << "the far corner of the 80 x 80 look falls outside";
    EXPECT_EQ(At(105, 10), Background);
    EXPECT_EQ(At(50, 75), Background);
    SaveButton.Delete();

    // Looks whose files are missing leave the surface as it was, silently.
    Window.Surface().fill(Background);
    SaveButton = shell::DBButton();
    const std::string none = Dir.QtFilePath("none.bmp").toStdString();
    SaveButton.add(none, none, none, none, &Window, &Window.Surface(), 0, 30, 75, 105);
    Log.Rects.clear();
    SaveButton.DrawOver();
    EXPECT_EQ(Shown(), Background);
    EXPECT_EQ(Log.Rects, QList<QRect>{Button}) << "the repaint still happens";
}

}  // namespace
