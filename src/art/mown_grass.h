#pragma once
// Pitch green falling from one shade to another down an area, mown in
// vertical stripes of half the given period that are barely lighter.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace art {

void DrawMownGrass(QPainter& painter, const QRect& area, QColor top, QColor bottom, int stripePeriod, int stripeAlpha);

}  // namespace art
