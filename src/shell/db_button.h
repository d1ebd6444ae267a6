#pragma once
// A button that draws itself from bitmap files on its owner's persistent
// surface instead of being a control of its own. It has four looks (normal,
// over, pressed, disabled), each read once from its file into an off-screen
// context of its own; showing a look copies that bitmap onto the surface at
// the button's rectangle and repaints that rectangle at once. It receives no
// events: the owner hit-tests the pointer with InRegion and picks the look.
//
// Set it up with add, release it with Delete; the object releases nothing
// when it is destroyed, and nothing is called after Delete. The Save button,
// the program's one DBButton, is never disabled and never drawn offset, but
// the class keeps its whole interface of ten operations.
#include "platform/drawing.h"

#include <cstdint>
#include <string>

namespace shell {

class DBButton {
public:
    // The edges come top, left, bottom, right, in the owner's client pixels;
    // right and bottom are the first column and row outside the button.
    // The four paths are bytes, as the system names the files.
    void add(const std::string& NormalGfxPath, const std::string& OverGfxPath, const std::string& PressedGfxPath,
             const std::string& DisabledGfxPath, platform::WindowHandle Window, platform::SurfaceHandle Surface,
             int32_t top, int32_t left, int32_t bottom, int32_t right);
    void Delete();
    uint8_t IsDisabled() const;
    // 1 when the point lies strictly inside the rectangle.
    uint8_t InRegion(float xp, float yp) const;
    void Enable();
    void Disable();
    // The pressed look moved by the offsets, its size grown by them; the
    // window is not asked to repaint.
    void DrawPressedOffset(int32_t Xoffset, int32_t Yoffset);
    void DrawPressed();
    void DrawOver();
    void DrawNormal();

private:
    struct Look {
        platform::MemoryContext* DC = nullptr;
        platform::Bitmap* Bitmap = nullptr;
        platform::Bitmap* OldObject = nullptr;
    };
    static void LoadLook(Look& look, const std::string& path);
    static void ReleaseLook(Look& look);
    void Show(const Look& look);

    uint8_t DisabledFlag = 0;
    int32_t ButtonWidth = 0;
    int32_t ButtonHeight = 0;
    Look Normal, Over, Pressed, Disabled;
    platform::Rect ButtonRect;
    platform::SurfaceHandle ButtonSurface = nullptr;
    platform::WindowHandle ButtonWindow = nullptr;
    platform::Region* ButtonRegion = nullptr;
    platform::Rect WindowRect;
};

}  // namespace shell
