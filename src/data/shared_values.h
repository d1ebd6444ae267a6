#pragma once
// Values that start-up sets and the rest of the program shares: the program's
// folders and the progress protocol of the splash and save windows.
#include <cstdint>
#include <functional>
#include <string>

namespace data {

// The program's folder followed by "/Data/" and "/Graphics/".
extern std::string DataPath;
extern std::string GraphicsPath;

// Width in pixels of the progress bar of the progress window on screen.
extern int16_t ProgressWidth;
extern uint8_t LoadProgressStep;  // 28
extern uint8_t SaveProgressStep;  // 24

// A progress step: ProgressWidth grows by amount, then the bar of the window
// that is showing takes the new width and repaints at once. The data layer
// knows no window; the shell sets what shows the width.
void ProgressStep(int amount);
void SetProgressBar(std::function<void(int16_t width)> show);

}  // namespace data
