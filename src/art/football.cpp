#include "art/football.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace art {

namespace {

constexpr qreal Pi = 3.14159265358979323846;

QPointF Polar(QPointF centre, qreal distance, qreal degrees)
{
    const qreal a = degrees * Pi / 180.0;
    return centre + QPointF(distance * std::sin(a), -distance * std::cos(a));
}

// A pentagon around centre with one corner pointing at degrees, squashed along
// that direction by squash (1 = regular): how a patch near the rim of the ball
// is foreshortened.
QPolygonF Pentagon(QPointF centre, qreal size, qreal degrees, qreal squash)
{
    QPolygonF corners;
    const qreal a = degrees * Pi / 180.0;
    const QPointF along(std::sin(a), -std::cos(a));
    const QPointF across(std::cos(a), std::sin(a));
    for (int i = 0; i < 5; ++i) {
        const qreal b = (i * 72.0) * Pi / 180.0;
        const qreal u = size * std::cos(b) * squash;
        const qreal v = size * std::sin(b);
        corners << centre + along * u + across * v;
    }
    return corners;
}

}  // namespace

void DrawFootball(QPainter& painter, QPointF centre, qreal radius, qreal turn)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.5);
    shade.setColorAt(0.0, QColor(255, 255, 255));
    shade.setColorAt(0.55, QColor(236, 238, 240));
    shade.setColorAt(1.0, QColor(150, 156, 164));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);

    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    painter.setClipPath(ball, Qt::IntersectClip);

    const QColor patch(28, 30, 34);
    const qreal seamWidth = std::max<qreal>(0.6, radius * 0.045);
    painter.setPen(QPen(QColor(60, 64, 70), seamWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // The pentagon facing us, and the five that lie beyond its corners.
    const qreal inner = radius * 0.30;
    const qreal outerDistance = radius * 0.86;
    const qreal outerSize = radius * 0.30;
    const QPolygonF middle = Pentagon(centre, inner, turn, 1.0);
    for (int i = 0; i < 5; ++i) {
        const qreal d = turn + i * 72.0;
        const QPointF corner = middle[i];
        const QPointF outerCentre = Polar(centre, outerDistance, d);
        // The outer patch points back at the middle one.
        const QPolygonF outer = Pentagon(outerCentre, outerSize, d + 180.0, 0.62);
        painter.drawLine(corner, outer[0]);
        // Seams from the outer patch's side corners towards its neighbours.
        const QPointF nextCentre = Polar(centre, outerDistance, d + 72.0);
        const QPolygonF next = Pentagon(nextCentre, outerSize, d + 72.0 + 180.0, 0.62);
        painter.drawLine(outer[4], next[1]);
        // And out towards the rim, between the patches we cannot see.
        painter.drawLine(outer[2], Polar(centre, radius * 1.2, d - 14.0));
        painter.drawLine(outer[3], Polar(centre, radius * 1.2, d + 14.0));
        painter.setBrush(patch);
        painter.drawPolygon(outer);
    }
    painter.setBrush(patch);
    painter.drawPolygon(middle);

    // Shadow on the far side of the light, over the patches as well.
    painter.setClipping(false);
    QRadialGradient dusk(centre + QPointF(-radius * 0.3, -radius * 0.35), radius * 1.45);
    dusk.setColorAt(0.0, QColor(0, 0, 0, 0));
    dusk.setColorAt(0.7, QColor(0, 0, 0, 0));
    dusk.setColorAt(1.0, QColor(0, 0, 0, 70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dusk);
    painter.drawEllipse(centre, radius, radius);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 44, 50), std::max<qreal>(0.8, radius * 0.04)));
    painter.drawEllipse(centre, radius - 0.5, radius - 0.5);
    painter.restore();
}

}  // namespace art
