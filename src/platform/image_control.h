#pragma once
// An image control: shows a picture unscaled at its top-left corner and takes
// the picture's own size. It reports the mouse moving over it, with the
// position relative to its own top-left corner; it passes no mouse event on
// to the window beneath.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace platform {

class ImageControl : public QWidget {
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Loads the picture file (path in bytes, as the system names it) and
    // takes its size; false (the control as it was) when the file is
    // missing, is not a regular file or is not a readable picture.
    bool LoadPicture(const std::string& path);
    void SetPicture(const QImage& picture);
    // No picture: the control's area is filled with one colour.
    void SetPlainColour(const QColor& colour);
    const QImage& Picture() const { return Image; }

    std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float x, float y)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage Image;
    QColor Plain;
};

}  // namespace platform
