#pragma once
// The plain toolbar strip behind the main window's top edge: the background
// of the toolbar picture and of the Save button's looks, so the button's
// rectangle sits on the strip without a seam.
#include <QImage>

namespace art {

constexpr int ToolbarWidth = 800;
constexpr int ToolbarHeight = 75;

// 800 x 75 in full colour; every column is the same.
QImage ToolbarStrip();

}  // namespace art
