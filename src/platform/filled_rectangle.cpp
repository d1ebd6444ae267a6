/*
 * Paints an outlined bar and, when its width changes, has the parent window repaint at once,
 * without waiting for the event loop.
 */
#include "platform/filled_rectangle.h"

#include <QPainter>

#include <algorithm>

namespace platform {

FilledRectangle::FilledRectangle(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), Fill(fill), Outline(outline)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilledRectangle::SetWidthNow(int width)
{
    const QRect before = geometry();
    resize(std::max(0, width), height());
    // Both areas are needed when the bar shrinks: from 80 to 50 pixels, the parent must redraw the
    // 30 columns given up.
    const QRect changed = before.united(geometry());
    if (QWidget* window = parentWidget(); window && !changed.isEmpty())
        window->repaint(changed);
}

void FilledRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Outline);
    if (width() > 2 && height() > 2)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Fill);
}

}  // namespace platform
