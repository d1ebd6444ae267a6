#pragma once
// The design that the splash window and the save window share: a fixed
// window without title bar, centred on the screen, with the built-in
// picture, a title line, a message line and the red progress bar in the
// picture's black box. The two windows differ in a few pixels only.
#include "platform/filled_rectangle.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>

namespace shell {

struct ProgressLayout {
    QSize ClientArea;
    QRect Label;        // the title line's box as designed
    QRect Label1;       // the message line's box as designed
    QRect Progressbar;  // left, top and height; the width follows ProgressWidth
};

class ProgressWindow : public QWidget {
public:
    QLabel* Label;
    QLabel* Label1;
    platform::FilledRectangle* Progressbar;

    // The bar takes the width in pixels and is repainted before this returns.
    void SetBarWidth(int16_t width);

protected:
    explicit ProgressWindow(const ProgressLayout& layout);

    // A label sized to its text: the box shrinks or grows about its centre.
    void SetCaption(QLabel* label, const QRect& designBox, const QString& text);

    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    const ProgressLayout Layout;

private:
    QImage Picture;
};

}  // namespace shell
