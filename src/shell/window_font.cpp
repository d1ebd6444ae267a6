/*
 * Converts design sizes in points to whole pixels before asking for a font.
 */
#include "shell/window_font.h"

#include "art/fonts.h"

#include <cmath>

namespace shell {

QFont WindowFont(const QString& family, double points, bool bold)
{
    // At 96 pixels per inch, 8.25 points give 11 pixels, 14.25 give 19 and 21.75 give 29.
    return art::PictureFont(family, int(std::lround(points * 96.0 / 72.0)), bold);
}

QFont StandardFont()
{
    return WindowFont(QStringLiteral("MS Sans Serif"), 8.25);
}

}  // namespace shell
