/*
 * Paints the icon in full colour with smoothed edges, then reduces it to a palette; edge pixels
 * less than half covered end up transparent there.
 */
#include "art/app_icon.h"

#include "art/football.h"
#include "art/indexed_colour.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

QImage AppIcon()
{
    constexpr int Size = 32;
    QImage icon(Size, Size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing, true);

        // A tile of mown pitch with the touchline along its foot.
        QPainterPath tile;
        // The half-pixel inset centres the one-pixel outline on the outermost pixels, from 0 to 1
        // and from 31 to 32.
        tile.addRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 5, 5);
        painter.setClipPath(tile);
        painter.fillRect(0, 0, Size, Size, QColor(44, 118, 56));
        for (int x = 0; x < Size; x += 8)
            painter.fillRect(x, 0, 4, Size, QColor(58, 138, 68));
        painter.fillRect(0, 25, Size, 2, QColor(240, 246, 236));
        // With the clip still on, the outer half of the outline would be cut away.
        painter.setClipping(false);
        painter.setPen(QPen(QColor(14, 44, 22), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tile);

        DrawFootball(painter, QPointF(16, 14.5), 10.5, 0);
    }
    return ToIndexed8(icon);
}

}  // namespace art
