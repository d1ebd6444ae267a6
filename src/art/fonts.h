#pragma once
// The program asks for the Windows fonts of its time; here they resolve to
// the Liberation families, which share Arial's and Arial Narrow's metrics, so
// the fixed pixel layouts of the windows still fit their texts.
#include <QFont>
#include <QString>

namespace art {

// Maps "Arial", "Arial Narrow" and "MS Sans Serif" to their Liberation
// stand-ins. Safe to call more than once.
void InstallFontSubstitutes();

// A font for drawing into a picture, sized in pixels so that the picture does
// not depend on the screen's resolution. family is one of the names above.
QFont PictureFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

}  // namespace art
