/*
 * Lays a vertical gradient over an area, then paints translucent white stripes on top of it.
 */
#include "art/mown_grass.h"

#include <QLinearGradient>

namespace art {

void DrawMownGrass(QPainter& painter, const QRect& area, QColor top, QColor bottom, int stripePeriod, int stripeAlpha)
{
    QLinearGradient fall(0, area.top(), 0, area.top() + area.height());
    fall.setColorAt(0.0, top);
    fall.setColorAt(1.0, bottom);
    painter.fillRect(area, fall);
    // stripePeriod must be above zero, or x never reaches the right edge; 96 gives 48-pixel
    // stripes with 48-pixel gaps.
    for (int x = area.left(); x < area.left() + area.width(); x += stripePeriod)
        painter.fillRect(x, area.top(), stripePeriod / 2, area.height(), QColor(255, 255, 255, stripeAlpha));
}

}  // namespace art
