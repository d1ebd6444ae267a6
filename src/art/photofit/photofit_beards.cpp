// The beard bitmaps: 0 clean-shaven (all key colour), 1 stubble,
// 2 moustache, 3 goatee, 4 full short beard, 5 chinstrap, 6 moustache with a
// tuft under the lip. A beard grows only where every chin of the race has
// skin, so it fits whichever chin the face has, and leaves the lips of every
// mouth uncovered.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_hair_drawing.h"
#include "art/photofit/photofit_parts.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace art::photofit {

namespace {

// The lips of all seven mouths, with a pixel to spare.
QPainterPath AllLips(int race)
{
    QPainterPath lips;
    for (int m = 1; m <= 7; ++m)
        lips = lips.united(LipsPath(race, m));
    QPainterPathStroker margin;
    margin.setWidth(2.0);
    return lips.united(margin.createStroke(lips)).simplified();
}

// Where a beard may grow: the cheeks below the eyes and the jaw every chin
// shares.
bool MayGrow(int race, int x, int y)
{
    const double px = x + 0.5, py = y + 0.5;
    if (py < JoinY)
        return std::abs(px - Cx) < SkullHalfWidth(race, py) - 1.0;
    return InsideEveryJaw(race, x, y);
}

// The distance, in whole pixels up to limit, from (x, y) to where no beard
// may grow.
int DepthInside(int race, int x, int y, int limit)
{
    for (int d = 1; d <= limit; ++d)
        for (int k = 0; k < 8; ++k) {
            static const int dx[] = {1, -1, 0, 0, 1, 1, -1, -1};
            static const int dy[] = {0, 0, 1, -1, 1, -1, 1, -1};
            if (!MayGrow(race, x + dx[k] * d, y + dy[k] * d))
                return d - 1;
        }
    return limit;
}

// A moustache whose lower edge lies at bottom in the middle, resting on the
// upper lip; its ends droop below that.
QPainterPath Moustache(double bottom, double droop, double thickness)
{
    const double top = bottom - 4.8 - thickness;
    QPainterPath m;
    m.moveTo(Cx - 12.5, bottom + 2.2 + droop);
    m.cubicTo(Cx - 11, top + 1.5, Cx - 5, top - 0.6, Cx, top + 0.4);
    m.cubicTo(Cx + 5, top - 0.6, Cx + 11, top + 1.5, Cx + 12.5, bottom + 2.2 + droop);
    m.cubicTo(Cx + 9, bottom - 0.3, Cx + 4, bottom - 0.2, Cx, bottom);
    m.cubicTo(Cx - 4, bottom - 0.2, Cx - 9, bottom - 0.3, Cx - 12.5, bottom + 2.2 + droop);
    m.closeSubpath();
    return m;
}

// A beard's colour at a pixel: mostly the base colour, darker lower down and
// towards the dark side, with scattered darker and lighter hairs.
QColor HairPixel(const HairShade& shade, int x, int y, uint32_t seed)
{
    const double tone = Noise01(seed, x, y + 5003);
    const double shadow = std::clamp((y - 80) / 40.0 + (x - Cx) / 80.0, 0.0, 0.6);
    QColor c = Mix(shade.Base, shade.Dark, shadow);
    if (tone < 0.3)
        return Mix(c, shade.Dark, 0.35);
    if (tone > 0.94)
        return Mix(c, shade.Light, 0.35);
    return Mix(c, shade.Dark, 0.12 * Noise01(seed, y, x));
}

// Fills region pixel by pixel with hair, thinning out over its outer two
// pixels for a soft line.
void Grow(QPainter& p, int race, const QPainterPath& region, const HairShade& shade, double density, uint32_t seed)
{
    const QRect box = region.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    auto inside = [&](int x, int y) { return region.contains(QPointF(x + 0.5, y + 0.5)) && MayGrow(race, x, y); };
    p.setPen(Qt::NoPen);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!inside(x, y))
                continue;
            double keep = density;
            if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1))
                keep *= 0.45;
            else if (!inside(x - 2, y) || !inside(x + 2, y) || !inside(x, y - 2) || !inside(x, y + 2))
                keep *= 0.9;
            if (Noise01(seed, x, y) > keep)
                continue;
            p.fillRect(QRectF(x, y, 1, 1), HairPixel(shade, x, y, seed));
        }
}

}  // namespace

QImage DrawBeard(int race, int hairColour, int beard)
{
    if (beard <= 0 || beard > 6)
        return BlankKeyedImage(HairSize);
    const HairShade& shade = ShadeOf(hairColour);
    const uint32_t seed = race * 17 + hairColour * 3 + beard * 211;
    const QPainterPath lips = AllLips(race);
    // The moustache rests on the highest upper lip of the race's mouths.
    const double lipTop = lips.boundingRect().top() + 1.5;
    KeyedCanvas canvas(HairSize, BeardOrigin);
    QPainter& p = canvas.Painter();

    // The whole bearded area: cheeks from the sideburns down, jaw and chin,
    // and the upper lip, but not the nose.
    QPainterPath cheeks;
    const double rx = SkullRx(race);
    cheeks.moveTo(Cx - rx + 1, 52);
    cheeks.cubicTo(Cx - rx + 3, 64, Cx - 17, 70, Cx - 12, 75);
    cheeks.cubicTo(Cx - 7, 77, Cx + 7, 77, Cx + 12, 75);
    cheeks.cubicTo(Cx + 17, 70, Cx + rx - 3, 64, Cx + rx - 1, 52);
    cheeks.lineTo(Cx + rx + 4, 52);
    cheeks.lineTo(Cx + rx + 4, 125);
    cheeks.lineTo(Cx - rx - 4, 125);
    cheeks.lineTo(Cx - rx - 4, 52);
    cheeks.closeSubpath();

    switch (beard) {
    case 1: {  // stubble
        QPainterPath area = cheeks.subtracted(lips);
        QPainterPath region;
        const QRect box = area.boundingRect().toAlignedRect();
        p.setPen(Qt::NoPen);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!area.contains(QPointF(x + 0.5, y + 0.5)) || !MayGrow(race, x, y))
                    continue;
                // Lighter towards the edges of the beard line.
                const double edge = std::min(1.0, DepthInside(race, x, y, 3) / 3.0);
                const double amount = (0.22 + 0.16 * Noise01(seed, x, y)) * (0.6 + 0.4 * edge);
                p.fillRect(QRectF(x, y, 1, 1), Mix(SkinAt(race, x, y), shade.Dark, amount));
            }
        break;
    }
    case 2:  // moustache
        Grow(p, race, Moustache(lipTop, 0.5, 1.8).subtracted(lips), shade, 1.0, seed);
        break;
    case 3: {  // goatee
        QPainterPath goatee;
        goatee.addEllipse(QPointF(Cx, 95), 10.5, 10);
        goatee = goatee.united(Moustache(lipTop, 1.5, 1.6));
        QPainterPath corners;
        corners.addRect(QRectF(Cx - 11.5, 83, 23, 10));
        goatee = goatee.united(corners).subtracted(lips);
        Grow(p, race, goatee, shade, 1.0, seed);
        break;
    }
    case 4: {  // full short beard
        QPainterPath full = cheeks.united(Moustache(lipTop, 0.5, 1.8)).subtracted(lips);
        Grow(p, race, full, shade, 1.0, seed);
        break;
    }
    case 5: {  // chinstrap: a band along the jaw, up to the sideburns
        const QRect box(int(Cx - rx - 4), 50, int(2 * rx + 8), 70);
        p.setPen(Qt::NoPen);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!MayGrow(race, x, y) || y < 52)
                    continue;
                if (DepthInside(race, x, y, 5) >= 4 + (Noise01(seed, x, y) < 0.5 ? 1 : 0))
                    continue;
                p.fillRect(QRectF(x, y, 1, 1), HairPixel(shade, x, y, seed));
            }
        break;
    }
    case 6: {  // moustache with a tuft under the lower lip
        Grow(p, race, Moustache(lipTop, 3.0, 2.2).subtracted(lips), shade, 1.0, seed);
        QPainterPath tuft;
        tuft.moveTo(Cx - 3.5, 94);
        tuft.lineTo(Cx + 3.5, 94);
        tuft.lineTo(Cx, 100);
        tuft.closeSubpath();
        Grow(p, race, tuft.subtracted(lips), shade, 1.0, seed + 1);
        break;
    }
    default: break;
    }
    return canvas.Finish();
}

}  // namespace art::photofit
