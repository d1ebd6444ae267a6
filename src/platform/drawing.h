#pragma once
// Off-screen drawing for bitmap buttons: a bitmap file loaded at its own size
// into a memory bitmap, an off-screen context that holds one bitmap, a block
// copy from such a context onto a window's persistent surface, and an
// immediate repaint of a region of that window. Every object is created by
// one call and released by one call; a null handle stands for a call that
// failed (a bitmap file missing or unreadable), and the calls that take a
// handle accept a null one and then do nothing.
#include <QImage>

#include <cstdint>
#include <string>

namespace platform {

class PersistentSurface;

// Edges in pixels; Right and Bottom are the first column and row outside.
struct Rect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct Bitmap {
    QImage Pixels;  // 32-bit, at the file's own size
};
struct MemoryContext {
    Bitmap* Selected = nullptr;
};
struct Region {
    Rect Area;
};

// The window whose persistent surface is drawn on and repainted, and the
// drawing context of that surface.
using WindowHandle = PersistentSurface*;
using SurfaceHandle = QImage*;

// The window's outer rectangle on the screen.
Rect WindowRect(WindowHandle window);

Region* CreateRectRegion(const Rect& area);
void DeleteRegion(Region* region);

MemoryContext* CreateMemoryContext();
void DeleteMemoryContext(MemoryContext* context);

// A Windows bitmap file (.bmp) at its own size; null when the file is missing,
// is not a regular file or is not a readable bitmap. The path is bytes, as the
// system names the file.
Bitmap* LoadBitmapFile(const std::string& path);
void DeleteBitmap(Bitmap* bitmap);

// Puts bitmap into the context and returns the bitmap it displaced (null for
// a new context).
Bitmap* SelectBitmap(MemoryContext* context, Bitmap* bitmap);

// Copies width x height pixels from (sourceX, sourceY) of the context's
// bitmap to (x, y) of the surface, unchanged. Only what lies inside both the
// bitmap and the surface is copied: a context without a bitmap copies
// nothing, and a width or height of 0 or less copies nothing.
void CopyBlock(SurfaceHandle surface, int32_t x, int32_t y, int32_t width, int32_t height, const MemoryContext* source,
               int32_t sourceX, int32_t sourceY);

// Invalidates the region of the window and repaints it from the surface
// before returning.
void RepaintNow(WindowHandle window, const Region* region);

}  // namespace platform
