#pragma once
// The picture of the splash and save windows, built into the program. The
// windows lay a black title ("Data Editor", y 84 to 118) and a black message
// (y 179 to 202) over its light middle, and run their red bar in its black
// box.
#include <QImage>
#include <QRect>

namespace art {

constexpr int SplashWidth = 500;
constexpr int SplashHeight = 375;

// The box the progress bar runs in: x 80 to 411, y 204 to 233 inclusive.
constexpr QRect SplashBarBox(80, 204, 332, 30);

// 500 x 375, 24-bit colour (QImage::Format_RGB888).
QImage SplashPicture();

}  // namespace art
