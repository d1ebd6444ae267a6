#include "art/toolbar_strip.h"

#include <QColor>

namespace art {

namespace {

int Mix(int from, int to, int step, int steps)
{
    return from + ((to - from) * step + steps / 2) / steps;
}

QRgb RowColour(int y)
{
    // A light edge along the top, a dark green fall to the bottom, and a thin
    // grass-green rule with a dark line under it where the strip meets the
    // window's working area.
    if (y == 0)
        return qRgb(92, 128, 104);
    if (y == ToolbarHeight - 3)
        return qRgb(104, 150, 84);
    if (y == ToolbarHeight - 2)
        return qRgb(64, 100, 56);
    if (y == ToolbarHeight - 1)
        return qRgb(8, 16, 12);
    const int steps = ToolbarHeight - 4;
    const int step = y - 1;
    return qRgb(Mix(50, 16, step, steps), Mix(82, 38, step, steps), Mix(66, 28, step, steps));
}

}  // namespace

QImage ToolbarStrip()
{
    QImage strip(ToolbarWidth, ToolbarHeight, QImage::Format_RGB32);
    for (int y = 0; y < ToolbarHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        const QRgb colour = RowColour(y);
        for (int x = 0; x < ToolbarWidth; ++x)
            line[x] = colour;
    }
    return strip;
}

}  // namespace art
