#pragma once
// The window's and the program's icon, built into the program.
#include <QImage>

namespace art {

// 32 x 32 pixels, 256 colours (QImage::Format_Indexed8) with one
// transparent entry around the rounded tile.
QImage AppIcon();

}  // namespace art
