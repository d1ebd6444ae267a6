/*
 * Paints the two Save button pictures on a piece cut from the toolbar strip. Both looks start from
 * StripUnderButton and then add the floppy and the caption through the same two helpers. The
 * pointer-over look first lays a lit face under them, so the order of the calls decides what
 * covers what.
 */
#include "art/save_button_looks.h"

#include "art/fonts.h"
#include "art/toolbar_strip.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

namespace {

// A 3.5-inch disk: dark blue shell with a cut corner, the metal shutter at the
// top and the paper label below it.
void DrawFloppy(QPainter& painter, QRectF box)
{
    // The matching restore gives the caller its pen, brush and hints back, so nothing set for the
    // disk reaches the caption.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal cut = box.width() * 0.16;
    QPainterPath shell;
    shell.moveTo(box.left() + 2, box.top());
    shell.lineTo(box.right() - cut, box.top());
    shell.lineTo(box.right(), box.top() + cut);
    shell.lineTo(box.right(), box.bottom() - 2);
    shell.quadTo(box.right(), box.bottom(), box.right() - 2, box.bottom());
    shell.lineTo(box.left() + 2, box.bottom());
    shell.quadTo(box.left(), box.bottom(), box.left(), box.bottom() - 2);
    shell.lineTo(box.left(), box.top() + 2);
    shell.quadTo(box.left(), box.top(), box.left() + 2, box.top());

    painter.setPen(Qt::NoPen);
    // The shadow goes down first; the shell then hides all of it but a 2-pixel edge at the right
    // and bottom.
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(shell.translated(2, 2));

    QLinearGradient body(box.topLeft(), box.bottomRight());
    body.setColorAt(0.0, QColor(78, 110, 184));
    body.setColorAt(1.0, QColor(34, 56, 118));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(14, 24, 56), 1));
    painter.drawPath(shell);

    // Shutter with its window onto the disk.
    const QRectF shutter(box.left() + box.width() * 0.26, box.top() + 0.5, box.width() * 0.50, box.height() * 0.36);
    QLinearGradient metal(shutter.topLeft(), shutter.topRight());
    metal.setColorAt(0.0, QColor(226, 230, 236));
    metal.setColorAt(1.0, QColor(150, 158, 170));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(70, 78, 92), 1));
    painter.drawRect(shutter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 36, 48));
    painter.drawRect(QRectF(shutter.left() + shutter.width() * 0.60, shutter.top() + 3, shutter.width() * 0.22,
                            shutter.height() - 6));

    // Label, with a couple of ruled lines.
    const QRectF label(box.left() + box.width() * 0.14, box.top() + box.height() * 0.50, box.width() * 0.72,
                       box.height() * 0.46);
    painter.setBrush(QColor(246, 246, 238));
    painter.setPen(QPen(QColor(120, 130, 150), 1));
    painter.drawRoundedRect(label, 1.5, 1.5);
    painter.setPen(QPen(QColor(150, 170, 210), 1));
    for (int i = 1; i <= 2; ++i) {
        // The lines lie at one third and two thirds of the label. For a box 38 high the label is
        // 17.48 high, so they fall about 5.8 and 11.7 below its top.
        const qreal y = label.top() + label.height() * i / 3.0;
        painter.drawLine(QPointF(label.left() + 3, y), QPointF(label.right() - 3, y));
    }
    painter.restore();
}

void DrawCaption(QPainter& painter, QColor colour)
{
    const QFont font = PictureFont(QStringLiteral("Arial"), 13, true);
    painter.setFont(font);
    // Rows 51 to 66, clear of the floppy, whose box ends at 46.5 and whose shadow ends at 48.5.
    const QRect area(0, 51, SaveLookSize, 16);
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(area.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Save"));
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Save"));
}

QImage StripUnderButton()
{
    // The cut covers columns 30 to 104 and the full 75 rows, so it lies wholly inside the strip.
    // QImage::copy would fill anything beyond the edge with blank pixels.
    return ToolbarStrip().copy(SaveButtonLeft, 0, SaveLookSize, SaveLookSize).convertToFormat(QImage::Format_RGB32);
}

// The half-pixel offsets let a 1-pixel antialiased outline fill whole pixels: a line centred on
// 18.5 covers just column 18, while one on 18 would blur over two.
const QRectF FloppyBox(18.5, 8.5, 37, 38);

}  // namespace

QImage SavePressedLook()
{
    QImage look = StripUnderButton();
    QPainter painter(&look);
    DrawFloppy(painter, FloppyBox);
    DrawCaption(painter, QColor(232, 238, 228));
    painter.end();
    return look;
}

QImage SaveOverLook()
{
    QImage look = StripUnderButton();
    QPainter painter(&look);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A raised, lit face: light rim at the top left, dark at the bottom right.
    const QRectF face(2.5, 2.5, SaveLookSize - 5, SaveLookSize - 6);
    QLinearGradient lit(face.topLeft(), face.bottomLeft());
    lit.setColorAt(0.0, QColor(104, 150, 118));
    lit.setColorAt(1.0, QColor(50, 92, 68));
    painter.setBrush(lit);
    painter.setPen(QPen(QColor(12, 26, 18), 1));
    // The face ends at y 71.5, so its frame fills row 71 and leaves the strip's last three rows,
    // 72 to 74, with their rule showing below it.
    painter.drawRoundedRect(face, 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(196, 232, 170), 1));
    // One pixel further in and with a radius one smaller, so this light line runs evenly inside
    // the dark frame.
    painter.drawRoundedRect(face.adjusted(1, 1, -1, -1), 3, 3);
    // The disk sits one pixel higher than in the pressed look, while the caption keeps its place.
    DrawFloppy(painter, FloppyBox.translated(0, -1));
    DrawCaption(painter, QColor(255, 236, 140));
    painter.end();
    return look;
}

}  // namespace art
