/*
 * Provides the canvas, colour and noise helpers for bitmaps that mark transparency with a key
 * colour. Parts are drawn with antialiasing on a transparent canvas, and Finish flattens that to
 * key or opaque pixels. Drawn pixels that happen to equal the key are nudged to NearKey, so they
 * stay visible. The noise is a pure function of its inputs, so repeated drawing gives the same
 * picture.
 */
#include "art/photofit/photofit_drawing.h"

#include "art/photofit/photofit_images.h"

#include <algorithm>

namespace art::photofit {

namespace {

// The key colour with blue one lower: visible, and indistinguishable by eye.
constexpr QRgb NearKey = 0xFFFF008Eu;

}  // namespace

KeyedCanvas::KeyedCanvas(QSize size, QPoint origin) : Canvas(size, QImage::Format_ARGB32_Premultiplied)
{
    Canvas.fill(Qt::transparent);
    Paint = std::make_unique<QPainter>(&Canvas);
    Paint->setRenderHint(QPainter::Antialiasing, true);
    // Callers draw in face coordinates; the point at origin lands on pixel (0, 0).
    Paint->translate(-origin);
}

KeyedCanvas::~KeyedCanvas() = default;

QImage KeyedCanvas::Finish()
{
    // The painter must end before Canvas is read. Paint is null afterwards, so Finish can be
    // called only once.
    Paint->end();
    Paint.reset();
    return FlattenToKey(Canvas);
}

QImage BlankKeyedImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(PhotofitKeyColour);
    return image;
}

QImage FlattenToKey(const QImage& drawn)
{
    // Undoing the premultiplication gives soft edge pixels their full colour, not one darkened by
    // their alpha.
    const QImage argb = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // There is no partial transparency in the result: alpha 127 becomes key, 128 becomes
            // opaque.
            if (qAlpha(in[x]) < 128) {
                line[x] = PhotofitKeyColour;
            } else {
                const QRgb opaque = in[x] | 0xFF000000u;
                line[x] = opaque == PhotofitKeyColour ? NearKey : opaque;
            }
        }
    }
    return out;
}

void AvoidKeyColour(QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == PhotofitKeyColour)
                line[x] = NearKey;
    }
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // Adding 0.5 makes the cast round to nearest, as no channel is negative.
    auto channel = [t](int p, int q) { return static_cast<int>(p + (q - p) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

uint32_t Noise(uint32_t a, uint32_t b, uint32_t c)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double Noise01(uint32_t a, uint32_t b, uint32_t c)
{
    // The low 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
    return (Noise(a, b, c) & 0xFFFFFFu) / double(0x1000000);
}

}  // namespace art::photofit
