#pragma once
// Turns a picture drawn in full colour into a 256-colour one with a palette
// of its own, the way the program's 256-colour pictures are stored.
#include <QImage>
#include <QList>
#include <QRgb>

namespace art {

// Every colour in the picture, opaque, in ascending order of value.
QList<QRgb> DistinctColours(const QImage& image);

// Returns image as QImage::Format_Indexed8. A picture of 256 colours or fewer
// keeps every colour exactly. Otherwise the colours in keep stay exact (so a
// background shared with another picture matches it pixel for pixel) and the
// rest of the palette is chosen by median cut, each pixel taking its nearest
// palette colour. Pixels with alpha below 128 become one fully transparent
// entry. The result depends on the pixels only, never on the run.
QImage ToIndexed8(const QImage& image, const QList<QRgb>& keep = {});

}  // namespace art
