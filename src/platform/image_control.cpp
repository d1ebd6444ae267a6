/*
 * Paints either a picture or one plain colour and hands mouse moves to a callback. SetPicture and
 * SetPlainColour each clear what the other set, so paintEvent finds at most one of them.
 */
#include "platform/image_control.h"

#include "platform/picture_file.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

bool ImageControl::LoadPicture(const std::string& path)
{
    QImage picture = ReadPictureFile(path);
    if (picture.isNull())
        return false;
    SetPicture(picture);
    return true;
}

void ImageControl::SetPicture(const QImage& picture)
{
    Image = picture;
    Plain = QColor();
    resize(Image.size());
    update();
}

void ImageControl::SetPlainColour(const QColor& colour)
{
    // The control keeps its present size, since a plain colour has none of its own.
    Image = QImage();
    Plain = colour;
    update();
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!Image.isNull())
        painter.drawImage(event->rect(), Image, event->rect());
    else if (Plain.isValid())
        painter.fillRect(event->rect(), Plain);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->buttons(), event->modifiers(), float(event->position().x()), float(event->position().y()));
}

}  // namespace platform
