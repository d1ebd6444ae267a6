#pragma once
// The toolbar strip across the top of the main window, built into the
// program: the Save button's place on the left (the button draws itself
// there), the program's lettering on the right above the version label.
#include <QImage>

namespace art {

// 800 x 75 pixels, 256 colours (QImage::Format_Indexed8).
QImage ToolbarPicture();

}  // namespace art
