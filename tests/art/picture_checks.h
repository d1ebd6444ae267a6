/*
 * Turns pixels into lightness values from 0 to 255 and an area into its two extremes.
 */
#pragma once
// Small measures of a picture's pixels for the art tests.
#include <QColor>
#include <QImage>
#include <QRect>

namespace art_test {

inline int Lightness(QRgb pixel)
{
    // The weights add up to 1000: white gives 255, pure red 76245 / 1000 = 76.
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

struct LightRange {
    // Inverted start: the first pixel sets both ends.
    int Darkest = 255;
    int Lightest = 0;
};

inline LightRange LightnessIn(const QImage& picture, const QRect& area)
{
    LightRange range;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int l = Lightness(picture.pixel(x, y));
            range.Darkest = std::min(range.Darkest, l);
            range.Lightest = std::max(range.Lightest, l);
        }
    }
    return range;
}

}  // namespace art_test
