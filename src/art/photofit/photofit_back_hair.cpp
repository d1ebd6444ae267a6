// The back-hair collections: hair falling behind the head and neck, which
// gives a long style its length. Images 1 to 4 are lengths and cuts shared by
// the races; for Afro-Caribbean hair, image 1 is braids, 2 a full afro and 5
// dreadlocks, and 3 and 4 are blank. Image 6, and image 5 but for
// Afro-Caribbean black hair, are blank: what every short style shows.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_hair_drawing.h"
#include "art/photofit/photofit_parts.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace art::photofit {

namespace {

bool IsBlank(int race, int hairColour, int image)
{
    if (image == 6)
        return true;
    if (image == 5)
        return !(race == 1 && hairColour == 0);
    return race == 1 && (image == 3 || image == 4);
}

// A mass from the crown down to bottomY, halfWidth wide at the shoulders,
// with a ragged lower edge.
QPainterPath Fall(int race, double halfWidth, double bottomY, double rag, uint32_t seed)
{
    const double rx = SkullRx(race);
    QPainterPath mass;
    mass.addEllipse(QPointF(Cx, SkullCy - 2), rx + 5, SkullRy + 3);
    QPainterPath fall;
    fall.moveTo(Cx - rx - 5, 46);
    fall.cubicTo(Cx - rx - 6, 70, Cx - halfWidth, bottomY - 20, Cx - halfWidth, bottomY);
    const int n = 12;
    for (int i = 1; i <= n; ++i) {
        const double x = Cx - halfWidth + 2 * halfWidth * i / n;
        const double y = bottomY - rag * Noise01(seed, i) - (i % 2 ? rag * 0.4 : 0);
        fall.lineTo(x, y);
    }
    fall.cubicTo(Cx + halfWidth, bottomY - 20, Cx + rx + 6, 70, Cx + rx + 5, 46);
    fall.closeSubpath();
    return mass.united(fall).simplified();
}

void Vertical(QPainter& p, const QPainterPath& mass, const HairShade& shade, int count, double bow, uint32_t seed)
{
    const QRectF box = mass.boundingRect();
    Strands(
        p, mass, shade, count, [&](double t) { return QPointF(box.left() + box.width() * t, 20); },
        [&](double t) { return QPointF(box.left() - 2 + (box.width() + 4) * t, box.bottom()); }, bow, seed);
}

}  // namespace

QImage DrawBackHair(int race, int hairColour, int image)
{
    if (IsBlank(race, hairColour, image))
        return BlankKeyedImage(HairSize);
    const HairShade& shade = ShadeOf(hairColour);
    const uint32_t seed = race * 13 + hairColour * 5 + image * 101;
    const double rx = SkullRx(race);
    KeyedCanvas canvas(HairSize, BackHairOrigin);
    QPainter& p = canvas.Painter();

    if (race == 1) {
        if (image == 2) {
            // A full afro round the back of the head.
            QPainterPath afro;
            afro.addEllipse(QPointF(Cx, SkullCy - 4), rx + 11, SkullRy + 2);
            QPainterPath below;
            below.addRect(QRectF(0, 86, 130, 60));
            afro = Bumpy(afro.subtracted(below), 3.5, 200, seed);
            FillHair(p, afro, shade);
            Curls(p, afro, shade, 1.8, seed);
            return canvas.Finish();
        }
        // Braids (1) or dreadlocks (5): ropes hanging from round the head.
        const int ropes = image == 1 ? 16 : 12;
        const double width = image == 1 ? 3.2 : 4.4;
        for (int i = 0; i < ropes; ++i) {
            const double t = double(i) / (ropes - 1);
            const double a = std::numbers::pi * (0.95 + 1.1 * t);
            const QPointF root(Cx + (rx + 2) * std::cos(a), SkullCy - 10 + (SkullRy - 6) * std::sin(a) * 0.5);
            const double spread = (t - 0.5) * (image == 1 ? 58 : 70);
            const QPointF end(Cx + spread * 1.15, (image == 1 ? 104 : 100) + 8 * Noise01(seed, i));
            QPainterPath rope;
            rope.moveTo(root);
            rope.cubicTo(root + QPointF((root.x() - Cx) * 0.2, 25), end + QPointF(0, -22), end);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(shade.Dark, width + 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(rope);
            p.setPen(QPen(shade.Base, width, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(rope);
            // Bands across each rope: the plaits or the knots of a lock.
            QColor band = shade.Dark;
            p.setPen(QPen(band, 1.0));
            for (double d = 4; d < rope.length(); d += image == 1 ? 3.0 : 4.5) {
                const double pc = rope.percentAtLength(d);
                const QPointF c = rope.pointAtPercent(pc);
                const double angle = rope.angleAtPercent(pc) * std::numbers::pi / 180;
                const QPointF n(std::sin(angle) * width * 0.5, std::cos(angle) * width * 0.5);
                p.drawLine(c - n, c + n);
            }
            QColor light = shade.Light;
            light.setAlphaF(0.5);
            p.setPen(QPen(light, 0.9));
            p.drawPath(rope.translated(-width * 0.25, 0));
        }
        return canvas.Finish();
    }

    QPainterPath mass;
    switch (image) {
    case 1:  // long and straight, to the shoulders
        mass = Fall(race, rx + 8, 112, 4, seed);
        FillHair(p, mass, shade);
        Vertical(p, mass, shade, 26, 1.5, seed);
        break;
    case 2: {  // shoulder length, wavy
        mass = Fall(race, rx + 10, 104, 3, seed);
        mass = Bumpy(mass, 3.2, 200, seed);
        FillHair(p, mass, shade);
        Curls(p, mass, shade, 3.0, seed);
        Vertical(p, mass, shade, 14, 4, seed + 1);
        break;
    }
    case 3: {  // down to the collar at the back
        mass.addEllipse(QPointF(Cx, SkullCy - 2), rx + 4, SkullRy + 2);
        QPainterPath neck;
        neck.moveTo(Cx - rx - 3, 56);
        neck.cubicTo(Cx - rx - 2, 80, Cx - 24, 92, Cx - 22, 104);
        for (int i = 1; i <= 10; ++i)
            neck.lineTo(Cx - 22 + 4.4 * i, 104 - 4 * Noise01(seed, i));
        neck.cubicTo(Cx + 24, 92, Cx + rx + 2, 80, Cx + rx + 3, 56);
        neck.closeSubpath();
        mass = mass.united(neck).simplified();
        FillHair(p, mass, shade);
        Vertical(p, mass, shade, 18, 2, seed);
        break;
    }
    case 4: {  // a bob, level with the jaw
        mass = Fall(race, rx + 6, 90, 2, seed);
        FillHair(p, mass, shade);
        Vertical(p, mass, shade, 20, -2, seed);
        break;
    }
    default: break;
    }
    return canvas.Finish();
}

}  // namespace art::photofit
