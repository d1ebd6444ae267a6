#pragma once
// The main window's background, written into the Graphics folder as
// "Backgrounds/Main.bmp". The window shows it at client (1, 76), so its pixel
// (x, y) lands at client (x + 1, y + 76); the tree covers client x 474 and
// beyond. White labels and the white-on-black name boxes lie over it.
#include <QImage>

namespace art {

constexpr int MainBackgroundWidth = 705;
constexpr int MainBackgroundHeight = 405;

// 705 x 405, 24-bit colour.
QImage MainBackground();

}  // namespace art
