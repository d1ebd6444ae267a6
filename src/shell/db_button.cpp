/*
 * Keeps each look ready as a bitmap selected into a memory context, so that drawing is one block
 * copy onto the owner's surface. LoadLook stores the object that its selection displaced, and
 * ReleaseLook needs it to undo the selection. Except for the offset drawing, the methods that draw
 * go through Show, which copies and then repaints the button's region. They need the contexts,
 * surface and region set by add, so add comes first and Delete last.
 */
#include "shell/db_button.h"

namespace shell {
namespace {

// Signed 32-bit arithmetic that wraps instead of overflowing.
int32_t Add32(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) + uint32_t(b));
}

int32_t Subtract32(int32_t a, int32_t b)
{
    return int32_t(uint32_t(a) - uint32_t(b));
}

}  // namespace

void DBButton::LoadLook(Look& look, const std::string& path)
{
    look.DC = platform::CreateMemoryContext();
    look.Bitmap = platform::LoadBitmapFile(path);
    look.OldObject = platform::SelectBitmap(look.DC, look.Bitmap);
}

void DBButton::ReleaseLook(Look& look)
{
    // The old object goes back first, so that the bitmap is no longer selected when it is deleted.
    platform::SelectBitmap(look.DC, look.OldObject);
    platform::DeleteBitmap(look.Bitmap);
    platform::DeleteMemoryContext(look.DC);
    look = Look{};
}

void DBButton::add(const std::string& NormalGfxPath, const std::string& OverGfxPath, const std::string& PressedGfxPath,
                   const std::string& DisabledGfxPath, platform::WindowHandle Window, platform::SurfaceHandle Surface,
                   int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    // The parameters start with top, the rectangle with left: 0, 30, 75, 105 gives Left 30, Top 0,
    // Right 105, Bottom 75, hence 75 by 75.
    ButtonRect = {left, top, right, bottom};
    ButtonWidth = Subtract32(right, left);
    ButtonHeight = Subtract32(bottom, top);
    ButtonSurface = Surface;
    ButtonWindow = Window;
    WindowRect = platform::WindowRect(Window);
    ButtonRegion = platform::CreateRectRegion(ButtonRect);
    LoadLook(Normal, NormalGfxPath);
    LoadLook(Over, OverGfxPath);
    LoadLook(Pressed, PressedGfxPath);
    LoadLook(Disabled, DisabledGfxPath);
}

void DBButton::Delete()
{
    platform::DeleteRegion(ButtonRegion);
    ButtonRegion = nullptr;
    ReleaseLook(Normal);
    ReleaseLook(Over);
    ReleaseLook(Pressed);
    ReleaseLook(Disabled);
}

uint8_t DBButton::IsDisabled() const
{
    return DisabledFlag;
}

uint8_t DBButton::InRegion(float xp, float yp) const
{
    // Compared as real numbers: the left column and top row are outside.
    const double x = xp, y = yp;
    // With edges 30 and 105, x 30 and x 105 are outside and 30.5 is inside. A NaN coordinate fails
    // the comparisons and gives 0.
    return double(ButtonRect.Left) < x && x < double(ButtonRect.Right) && double(ButtonRect.Top) < y &&
                   y < double(ButtonRect.Bottom)
               ? 1
               : 0;
}

void DBButton::Show(const Look& look)
{
    platform::CopyBlock(ButtonSurface, ButtonRect.Left, ButtonRect.Top, ButtonWidth, ButtonHeight, look.DC, 0, 0);
    platform::RepaintNow(ButtonWindow, ButtonRegion);
}

void DBButton::Enable()
{
    // There is no early return as in Disable: enabling an enabled button draws the normal look
    // again.
    DisabledFlag = 0;
    Show(Normal);
}

void DBButton::Disable()
{
    if (DisabledFlag == 1)
        return;
    DisabledFlag = 1;
    // Calls Show directly, because the Draw methods return at once while the flag is 1.
    Show(Disabled);
}

void DBButton::DrawPressedOffset(int32_t Xoffset, int32_t Yoffset)
{
    if (DisabledFlag == 1)
        return;
    platform::CopyBlock(ButtonSurface, Add32(ButtonRect.Left, Xoffset), Add32(ButtonRect.Top, Yoffset),
                        Add32(ButtonWidth, Xoffset), Add32(ButtonHeight, Yoffset), Pressed.DC, 0, 0);
}

void DBButton::DrawPressed()
{
    if (DisabledFlag == 1)
        return;
    Show(Pressed);
}

void DBButton::DrawOver()
{
    if (DisabledFlag == 1)
        return;
    Show(Over);
}

void DBButton::DrawNormal()
{
    if (DisabledFlag == 1)
        return;
    Show(Normal);
}

}  // namespace shell
