/*
 * Keeps a black-filled image of the control's first size and copies the exposed part of it to the
 * screen at each paint.
 */
#include "platform/persistent_surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

PersistentSurface::PersistentSurface(QSize size, QWidget* parent) : QWidget(parent), Image(size, QImage::Format_RGB32)
{
    Image.fill(Qt::black);
    resize(size);
    // Tells Qt not to erase the background first, as paintEvent covers it from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PersistentSurface::RepaintNow(const QRect& rect)
{
    repaint(rect);
}

void PersistentSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), Image, event->rect());
}

}  // namespace platform
