#pragma once
// The football that the splash picture, the toolbar and the icon share: a
// white ball with black pentagons, lit from the top left.
#include <QPainter>
#include <QPointF>

namespace art {

// Draws the ball filling the circle of radius around centre; turn (in
// degrees) rotates its pattern so that two balls need not look alike.
void DrawFootball(QPainter& painter, QPointF centre, qreal radius, qreal turn = 0);

}  // namespace art
