/*
 * Paints hair in photo coordinates as layers on a caller's painter. FillHair lays an opaque,
 * shaded mass; Strands and Curls then add translucent detail clipped to that mass, so they must
 * follow it. Stubble instead tints the skin colour that SkinAt reads from a cached picture, and
 * Bumpy only reshapes an outline before it is filled. Variation comes from seeded noise, so equal
 * arguments give equal art.
 */
#include "art/photofit/photofit_hair_drawing.h"

#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"

#include <QImage>

#include <array>
#include <cmath>
#include <mutex>

namespace art::photofit {

// Race and position are clamped, so a point off the photo takes the nearest edge pixel's colour.
QColor SkinAt(int race, int x, int y)
{
    // The gradient painted once per race over the whole photo.
    static std::once_flag once;
    static std::array<QImage, RaceCount> skins;
    std::call_once(once, [] {
        for (int r = 0; r < RaceCount; ++r) {
            QImage skin(130, 128, QImage::Format_RGB32);
            QPainter p(&skin);
            p.fillRect(skin.rect(), SkinGradient(r));
            skins[r] = skin;
        }
    });
    const QImage& skin = skins[std::clamp(race, 0, RaceCount - 1)];
    return QColor(skin.pixel(std::clamp(x, 0, 129), std::clamp(y, 0, 127)));
}

// Leaves its pen and brush set on the painter. The pen is centred on the edge, so an outline of
// 1.0 reaches half a pixel beyond mass.
void FillHair(QPainter& p, const QPainterPath& mass, const HairShade& shade, double outline)
{
    const QRectF box = mass.boundingRect();
    QLinearGradient g(box.topLeft() + QPointF(box.width() * 0.2, 0), box.bottomRight());
    g.setColorAt(0, shade.Light);
    g.setColorAt(0.4, shade.Base);
    g.setColorAt(1, Mix(shade.Base, shade.Dark, 0.7));
    p.setBrush(g);
    if (outline > 0)
        p.setPen(QPen(shade.Dark, outline));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(mass);
}

void Strands(QPainter& p, const QPainterPath& mass, const HairShade& shade, int count,
             const std::function<QPointF(double)>& from, const std::function<QPointF(double)>& to, double bow,
             uint32_t seed, double width)
{
    p.save();
    p.setClipPath(mass, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        // Jitters the spacing yet keeps t within 0 to 1 for noise in that range: with count 5 the
        // last strand gets at most 4.3 / 4.3. A single strand goes in the middle.
        const double t = count == 1 ? 0.5 : (i + 0.3 * Noise01(seed, i)) / (count - 1 + 0.3);
        const QPointF a = from(t);
        const QPointF b = to(t);
        const QPointF mid = (a + b) / 2;
        const double side = mid.x() < Cx ? -1 : 1;
        // A negative bow bends towards the centre line, but the lift is upwards either way.
        const QPointF control = mid + QPointF(side * bow * (0.6 + 0.8 * Noise01(seed, i, 1)), -std::abs(bow) * 0.3);
        QPainterPath strand;
        strand.moveTo(a);
        strand.quadTo(control, b);
        QColor c = i % 3 == 0 ? shade.Light : shade.Dark;
        c.setAlphaF(i % 3 == 0 ? 0.55 : 0.45);
        p.setPen(QPen(c, width * (0.8 + 0.4 * Noise01(seed, i, 2)), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
    }
    p.restore();
}

void Curls(QPainter& p, const QPainterPath& mass, const HairShade& shade, double size, uint32_t seed)
{
    const QRectF box = mass.boundingRect();
    p.save();
    p.setClipPath(mass, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // The minimum also keeps the loops advancing when size is 0.
    const double step = std::max(1.5, size * 1.4);
    int n = 0;
    for (double y = box.top(); y < box.bottom(); y += step)
        for (double x = box.left(); x < box.right(); x += step, ++n) {
            const double jx = (Noise01(seed, n) - 0.5) * step;
            const double jy = (Noise01(seed, n, 1) - 0.5) * step;
            const QPointF c(x + jx, y + jy);
            const bool light = Noise(seed, n, 2) % 3 == 0;
            QColor colour = light ? shade.Light : shade.Dark;
            colour.setAlphaF(light ? 0.5 : 0.55);
            p.setBrush(colour);
            p.drawEllipse(c, size * 0.55, size * 0.45);
        }
    p.restore();
}

void Stubble(QPainter& p, int race, const QPainterPath& region, const HairShade& shade, double density, uint32_t seed)
{
    const QRect box = region.boundingRect().toAlignedRect();
    p.save();
    p.setPen(Qt::NoPen);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!region.contains(QPointF(x + 0.5, y + 0.5)))
                continue;
            const double n = Noise01(seed, x, y);
            // Even pixels that miss the density are tinted, by 0.22 to 0.30, so the whole region
            // looks darker than skin.
            const double amount = n < density ? 0.38 + 0.12 * Noise01(seed, x, y + 7919) : 0.22 + 0.08 * n;
            p.fillRect(QRectF(x, y, 1, 1), Mix(SkinAt(race, x, y), shade.Dark, amount));
        }
    p.restore();
}

// Bumps sit 1.2 r apart with radii of at least 0.8 r, so neighbours overlap into one edge. r must
// be positive or the walk never advances. Points lower than belowY stay smooth.
QPainterPath Bumpy(const QPainterPath& mass, double r, double belowY, uint32_t seed)
{
    QPainterPath out = mass;
    const double length = mass.length();
    int i = 0;
    for (double d = 0; d < length; d += r * 1.2, ++i) {
        const QPointF pt = mass.pointAtPercent(mass.percentAtLength(d));
        if (pt.y() > belowY)
            continue;
        QPainterPath bump;
        bump.addEllipse(pt, r * (0.8 + 0.4 * Noise01(seed, i)), r * (0.8 + 0.4 * Noise01(seed, i, 1)));
        out = out.united(bump);
    }
    return out.simplified();
}

}  // namespace art::photofit
