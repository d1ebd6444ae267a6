/*
 * Draws off screen in QImage memory: a file is loaded into a Bitmap, selected into a
 * MemoryContext, copied from there onto a surface, and the window region is then repainted. The
 * context only points to its bitmap, so deleting one leaves the other alone, and the bitmap must
 * live for as long as CopyBlock may read it through the context. CopyBlock and RepaintNow clip
 * first, so Qt gets only rectangles that lie inside their targets.
 */
#include "platform/drawing.h"

#include "platform/persistent_surface.h"
#include "platform/picture_file.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace platform {

Rect WindowRect(WindowHandle window)
{
    if (!window)
        return {};
    const QRect frame = window->frameGeometry();
    // Right and Bottom come from the size because QRect::right() is the last column inside: left
    // 10 and width 100 give Right 110.
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

Region* CreateRectRegion(const Rect& area)
{
    return new Region{area};
}

void DeleteRegion(Region* region)
{
    delete region;
}

MemoryContext* CreateMemoryContext()
{
    return new MemoryContext;
}

void DeleteMemoryContext(MemoryContext* context)
{
    delete context;
}

Bitmap* LoadBitmapFile(const std::string& path)
{
    QImage image = ReadPictureFile(path, "BMP");
    if (image.isNull())
        return nullptr;
    return new Bitmap{image.convertToFormat(QImage::Format_RGB32)};
}

void DeleteBitmap(Bitmap* bitmap)
{
    delete bitmap;
}

Bitmap* SelectBitmap(MemoryContext* context, Bitmap* bitmap)
{
    if (!context)
        return nullptr;
    return std::exchange(context->Selected, bitmap);
}

void CopyBlock(SurfaceHandle surface, int32_t x, int32_t y, int32_t width, int32_t height, const MemoryContext* source,
               int32_t sourceX, int32_t sourceY)
{
    if (!surface || surface->isNull() || !source || !source->Selected || width <= 0 || height <= 0)
        return;
    const QImage& pixels = source->Selected->Pixels;
    // 64-bit arithmetic: the edges may lie anywhere in the 32-bit range.
    int64_t left = 0, top = 0, right = width, bottom = height;  // offsets within the block
    // With x = -5, sourceX = 0, width 20 and a bitmap 12 wide, left becomes 5 and right 12: seven
    // columns go from source column 5 to surface column 0.
    left = std::max({left, -int64_t(x), -int64_t(sourceX)});
    top = std::max({top, -int64_t(y), -int64_t(sourceY)});
    right = std::min({right, int64_t(surface->width()) - x, int64_t(pixels.width()) - sourceX});
    bottom = std::min({bottom, int64_t(surface->height()) - y, int64_t(pixels.height()) - sourceY});
    if (left >= right || top >= bottom)
        return;
    QPainter painter(surface);
    // Source mode overwrites the surface's pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(int(x + left), int(y + top)), pixels,
                      QRect(int(sourceX + left), int(sourceY + top), int(right - left), int(bottom - top)));
}

void RepaintNow(WindowHandle window, const Region* region)
{
    if (!window || !region)
        return;
    const Rect& a = region->Area;
    const int64_t left = std::max<int64_t>(a.Left, 0), top = std::max<int64_t>(a.Top, 0);
    const int64_t right = std::min<int64_t>(a.Right, window->width());
    const int64_t bottom = std::min<int64_t>(a.Bottom, window->height());
    if (left < right && top < bottom)
        window->RepaintNow(QRect(int(left), int(top), int(right - left), int(bottom - top)));
}

}  // namespace platform
