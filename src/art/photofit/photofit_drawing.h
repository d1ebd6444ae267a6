#pragma once
// Small drawing helpers shared by the photofit art. All the face art is drawn
// in the coordinates of the 130 x 128 photo, with the painter moved so that
// each image lands where its layer is drawn; the layers then line up by
// construction.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>

namespace art::photofit {

// A keyed image under construction: a transparent canvas whose painter works
// in photo coordinates (origin is where the image's top-left corner lies on
// the photo). Finish flattens it: a pixel at least half covered takes its
// colour at full strength, any other pixel becomes the key colour, so no edge
// pixel is a blend towards the key.
class KeyedCanvas {
public:
    KeyedCanvas(QSize size, QPoint origin);
    ~KeyedCanvas();
    KeyedCanvas(const KeyedCanvas&) = delete;
    KeyedCanvas& operator=(const KeyedCanvas&) = delete;

    QPainter& Painter() { return *Paint; }
    QImage Finish();

private:
    QImage Canvas;
    std::unique_ptr<QPainter> Paint;
};

// Every pixel the key colour.
QImage BlankKeyedImage(QSize size);

// RGB32 from a drawn ARGB picture, as KeyedCanvas::Finish does.
QImage FlattenToKey(const QImage& drawn);

// Moves any pixel that happens to be exactly the key colour one step off it,
// for pictures that must have none (the opaque backgrounds, and the visible
// parts of keyed art).
void AvoidKeyColour(QImage& image);

// a at t = 0, b at t = 1.
QColor Mix(const QColor& a, const QColor& b, double t);

// Deterministic noise, the same on every run and platform.
uint32_t Noise(uint32_t a, uint32_t b, uint32_t c = 0);
double Noise01(uint32_t a, uint32_t b, uint32_t c = 0);

}  // namespace art::photofit
