#pragma once
// A filled rectangle with a one-pixel outline, drawn over its window's
// picture; used as a progress bar whose width is set in pixels.
#include <QColor>
#include <QWidget>

namespace platform {

class FilledRectangle : public QWidget {
public:
    FilledRectangle(QColor fill, QColor outline, QWidget* parent = nullptr);

    // Sets the width (0 or more) and repaints what changed, before returning.
    void SetWidthNow(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor Fill, Outline;
};

}  // namespace platform
