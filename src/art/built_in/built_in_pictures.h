#pragma once
// The pictures the program shows at start-up, as the build drew them: the
// art code in src/art runs once, in write-pictures, and its pictures are
// compiled into the program, so a start draws none of them. Each is the
// same image, pixel for pixel and colour for colour, as the art function
// named beside it returns.
#include <QImage>

namespace art {

QImage BuiltInSplashPicture();   // SplashPicture()
QImage BuiltInToolbarPicture();  // ToolbarPicture()
QImage BuiltInAppIcon();         // AppIcon()

}  // namespace art
