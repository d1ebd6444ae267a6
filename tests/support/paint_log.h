#pragma once
// The paint events that reached a widget, by their rectangle: install it as
// the widget's event filter.
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPaintEvent>
#include <QRect>

namespace test {

struct PaintLog : QObject {
    QList<QRect> Rects;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Rects << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }
};

}  // namespace test
