#pragma once
// The fonts of the windows, named as the Windows fonts of their design and
// sized in points at the 96 pixels per inch the layouts were drawn at, so a
// label holds the same pixels on every screen.
#include <QFont>
#include <QString>

namespace shell {

QFont WindowFont(const QString& family, double points, bool bold = false);

// The standard font of buttons: "MS Sans Serif" 8.25 pt.
QFont StandardFont();

}  // namespace shell
