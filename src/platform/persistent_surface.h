#pragma once
// A control with a persistent drawing surface: what is drawn on its QImage
// survives being covered and is painted from the image, as a window with
// persistent drawing does. RepaintNow shows part of the surface before it
// returns, for the progress bars and looks that change inside a handler.
#include <QImage>
#include <QWidget>

namespace platform {

class PersistentSurface : public QWidget {
public:
    explicit PersistentSurface(QSize size, QWidget* parent = nullptr);

    QImage& Surface() { return Image; }

    // Invalidates the rectangle and repaints it at once.
    void RepaintNow(const QRect& rect);
    void RepaintNow() { RepaintNow(rect()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Image;
};

}  // namespace platform
