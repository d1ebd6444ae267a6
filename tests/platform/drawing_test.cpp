// The drawing layer under the bitmap button: bitmap files at their own size,
// block copies clipped to the bitmap and the surface, and the immediate
// repaint of exactly a region.
#define QTEST_QPA_MOUSE_HANDLING  // every file of the suite: mouse events go through the window
#include "platform/drawing.h"
#include "platform/persistent_surface.h"
#include "support/paint_log.h"
#include "support/temp_dir.h"

#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace platform;

QImage Filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

using test::PaintLog;

TEST(Drawing, BitmapFilesLoadAtTheirOwnSizeAndOnlyBitmapsLoad)
{
    test::TempDir dir;
    const QString bmp = dir.QtFilePath("look.bmp"), png = dir.QtFilePath("look.png");
    ASSERT_TRUE(Filled(QSize(80, 60), qRgb(1, 2, 3)).save(bmp, "BMP"));
    ASSERT_TRUE(Filled(QSize(8, 8), qRgb(1, 2, 3)).save(png, "PNG"));

    Bitmap* bitmap = LoadBitmapFile(dir.FilePath("look.bmp"));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Pixels.size(), QSize(80, 60));
    EXPECT_EQ(bitmap->Pixels.pixel(79, 59), qRgb(1, 2, 3));
    DeleteBitmap(bitmap);
    EXPECT_EQ(LoadBitmapFile(dir.FilePath("look.png")), nullptr) << "not a bitmap file";
    EXPECT_EQ(LoadBitmapFile(dir.FilePath("missing.bmp")), nullptr);
}

TEST(Drawing, BlockCopiesKeepInsideTheBitmapAndTheSurface)
{
    QImage surface = Filled(QSize(100, 50), qRgb(0, 0, 0));
    MemoryContext* context = CreateMemoryContext();
    Bitmap* bitmap = new Bitmap{Filled(QSize(20, 10), qRgb(255, 255, 255))};
    EXPECT_EQ(SelectBitmap(context, bitmap), nullptr);

    auto white = [&] {
        int n = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                n += surface.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    struct Copy {
        int32_t X, Y, Width, Height, SourceX, SourceY;
        int White;  // pixels copied
    };
    const Copy copies[] = {
        {10, 10, 75, 75, 0, 0, 20 * 10},  // the bitmap is smaller than the block
        {-5, -3, 20, 10, 0, 0, 15 * 7},   // off the surface's top-left corner
        {95, 45, 20, 10, 0, 0, 5 * 5},    // off its bottom-right corner
        {0, 0, 20, 10, 15, 8, 5 * 2},     // from inside the bitmap
        {0, 0, 0, 10, 0, 0, 0},           // no width
        {0, 0, -20, 10, 0, 0, 0},         // a negative width copies nothing
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0, 0, 0},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 0},
    };
    for (const Copy& c : copies) {
        surface.fill(qRgb(0, 0, 0));
        CopyBlock(&surface, c.X, c.Y, c.Width, c.Height, context, c.SourceX, c.SourceY);
        EXPECT_EQ(white(), c.White) << c.X << "," << c.Y << " " << c.Width << "x" << c.Height;
    }

    // A context without a bitmap, or no context, copies nothing.
    surface.fill(qRgb(0, 0, 0));
    EXPECT_EQ(SelectBitmap(context, nullptr), bitmap);
    CopyBlock(&surface, 0, 0, 10, 10, context, 0, 0);
    CopyBlock(&surface, 0, 0, 10, 10, nullptr, 0, 0);
    EXPECT_EQ(white(), 0);
    DeleteBitmap(bitmap);
    DeleteMemoryContext(context);
}

TEST(Drawing, RepaintNowPaintsExactlyTheRegionBeforeReturning)
{
    PersistentSurface window(QSize(200, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    PaintLog log;
    window.installEventFilter(&log);

    Region* region = CreateRectRegion({30, 0, 105, 75});
    RepaintNow(&window, region);
    EXPECT_EQ(log.Rects, QList<QRect>{QRect(30, 0, 75, 75)});
    DeleteRegion(region);

    log.Rects.clear();
    region = CreateRectRegion({150, 50, 400, 400});  // cut at the window's edges
    RepaintNow(&window, region);
    EXPECT_EQ(log.Rects, QList<QRect>{QRect(150, 50, 50, 50)});
    DeleteRegion(region);
    window.removeEventFilter(&log);
}

}  // namespace
