/*
 * Holds the shared folders and progress state: each step adds to one running width and hands the
 * new total to the installed callback.
 */
#include "data/shared_values.h"

namespace data {

std::string DataPath;
std::string GraphicsPath;
int16_t ProgressWidth = 0;
uint8_t LoadProgressStep = 28;
uint8_t SaveProgressStep = 24;

namespace {
std::function<void(int16_t)> ShowProgress;
}  // namespace

void ProgressStep(int amount)
{
    ProgressWidth = int16_t(ProgressWidth + amount);
    // With no callback set, the width still accumulates.
    if (ShowProgress)
        ShowProgress(ProgressWidth);
}

void SetProgressBar(std::function<void(int16_t width)> show)
{
    ShowProgress = std::move(show);
}

}  // namespace data
