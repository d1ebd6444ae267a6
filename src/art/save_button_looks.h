#pragma once
// The Save button's looks, written into the Graphics folder as
// "Toolbar/save_prs.bmp" and "Toolbar/save_ovr.bmp". The button covers x 30
// to 104 of the toolbar strip, so each look is that part of the strip with
// a floppy disk and the word "Save" on it.
#include <QImage>

namespace art {

constexpr int SaveLookSize = 75;
constexpr int SaveButtonLeft = 30;  // on the toolbar strip

// The normal look, also shown while the button is pressed: 75 x 75.
QImage SavePressedLook();

// The look while the pointer is over the button: a lit, framed face, 75 x 75.
QImage SaveOverLook();

}  // namespace art
