#include "art/toolbar_picture.h"

#include "art/fonts.h"
#include "art/football.h"
#include "art/indexed_colour.h"
#include "art/toolbar_strip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

// An etched line after the Save button, as toolbars group their buttons.
void DrawSeparator(QPainter& painter, int x)
{
    painter.setPen(QColor(10, 22, 16));
    painter.drawLine(x, 9, x, 63);
    painter.setPen(QColor(78, 112, 90));
    painter.drawLine(x + 1, 9, x + 1, 63);
}

// "BRV2000" with a ball before it, its right end over the version label
// (x 656 to 697, y 48 to 73), which the window lays on the strip.
void DrawLettering(QPainter& painter)
{
    const QFont font = PictureFont(QStringLiteral("Arial"), 32, true, true);
    const QString text = QStringLiteral("BRV2000");
    const QFontMetrics metrics(font);
    const int right = 694;
    const int baseline = 42;
    const int left = right - metrics.horizontalAdvance(text);

    QPainterPath path;
    path.addText(left, baseline, font, text);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(6, 14, 10));
    painter.drawPath(path.translated(2, 2));
    painter.setBrush(QColor(246, 248, 240));
    painter.drawPath(path);

    DrawFootball(painter, QPointF(left - 24, baseline - 12), 15, 8);
}

}  // namespace

QImage ToolbarPicture()
{
    const QImage strip = ToolbarStrip();
    QImage picture = strip.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&picture);
        DrawSeparator(painter, 112);
        DrawLettering(painter);
    }
    // The strip's own colours stay exact, so the Save button's looks, drawn
    // on the same strip, meet it without a seam.
    return ToIndexed8(picture, DistinctColours(strip));
}

}  // namespace art
