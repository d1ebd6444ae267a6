// The Eyes collections: the bald head with its ears, brows and eyes. The five
// images of a race share the head and differ in the eyes and brows.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_look.h"
#include "art/photofit/photofit_parts.h"

#include <QPainterPath>

#include <algorithm>
#include <array>

namespace art::photofit {

namespace {

struct EyeShape {
    double HalfWidth;
    double HalfHeight;  // before the race's EyeOpen
    double Tilt;        // outer corner raised (+) or dropped (-)
    double Lid;         // share of the opening the upper lid covers
    double Socket;      // depth of the shadow around the eye, 0 to 1
    double BrowArch;
    double BrowThickness;
    double BrowLift;   // above BrowY (+) or below (-)
    double BrowSlope;  // outer end raised (+) or dropped (-)
};

const std::array<EyeShape, 5> Shapes = {{
    {6.2, 2.9, 0.3, 0.15, 0.35, 1.6, 2.4, 0.0, 0.0},   // plain almond
    {6.4, 3.5, 0.0, 0.05, 0.25, 2.6, 1.9, 0.8, -0.4},  // wide open, high brows
    {5.9, 2.0, 0.2, 0.2, 0.4, 0.6, 2.8, -0.8, 0.6},    // narrowed, frowning
    {6.3, 2.8, -0.7, 0.45, 0.3, 1.2, 2.2, 0.2, -1.2},  // heavy lids, drooping corners
    {5.7, 2.7, 0.0, 0.2, 0.8, 0.4, 3.2, -0.6, 0.2},    // deep set under thick straight brows
}};

void DrawEar(QPainter& p, int race, double side)
{
    const RaceLook& look = LookOf(race);
    const double x = Cx + side * (SkullRx(race) + 1.8);
    QPainterPath ear;
    ear.moveTo(x - side * 3, 47);
    ear.cubicTo(x + side * 4.5, 43, x + side * 6.5, 52, x + side * 4.5, 60);
    ear.cubicTo(x + side * 3.5, 66, x + side * 1.5, 69, x - side * 2.5, 67.5);
    ear.closeSubpath();
    p.setPen(QPen(look.SkinDark, 1.1));
    p.setBrush(SkinGradient(race));
    p.drawPath(ear);
    // The fold of the ear and its hollow.
    QPainterPath fold;
    fold.moveTo(x + side * 0.5, 49);
    fold.cubicTo(x + side * 4, 48, x + side * 4.5, 56, x + side * 2.5, 61);
    p.setPen(QPen(look.SkinShade.darker(115), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(look.SkinShade, look.SkinDark, 0.35));
    p.drawEllipse(QPointF(x + side * 1.2, 56), 1.2, 2.2);
}

void DrawBrow(QPainter& p, const RaceLook& look, const EyeShape& s, double side)
{
    const double ex = Cx + side * EyeDx;
    const double y = BrowY - s.BrowLift;
    QPainterPath brow;
    brow.moveTo(ex - side * 6.0, y + 0.6);
    brow.quadTo(ex + side * 0.5, y - s.BrowArch * 1.6, ex + side * 6.8, y + 1.4 - s.BrowSlope);
    QPen pen(look.Brow, s.BrowThickness, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);
    // Hairs at the inner end give it some texture.
    p.setPen(QPen(Mix(look.Brow, look.SkinShade, 0.35), 1.0));
    p.drawLine(QPointF(ex - side * 6.4, y + 1.6), QPointF(ex - side * 5.0, y - 0.4));
}

void DrawEye(QPainter& p, int race, const EyeShape& s, int image, double side)
{
    const RaceLook& look = LookOf(race);
    const double ex = Cx + side * EyeDx;
    const double w = s.HalfWidth;
    const double h = s.HalfHeight * look.EyeOpen;
    const double inner = ex - side * w;
    const double outer = ex + side * w;
    const double outerY = EyeY - s.Tilt;

    // Shadow of the socket and under the brow.
    p.setPen(Qt::NoPen);
    QColor socket = look.SkinShade;
    socket.setAlphaF(0.25 + 0.5 * s.Socket);
    p.setBrush(socket);
    p.drawEllipse(QPointF(ex, EyeY - 0.8), w + 2.3, h + 2.6);

    QPainterPath opening;
    opening.moveTo(inner, EyeY + 0.3);
    opening.cubicTo(inner + side * w * 0.4, EyeY - 2.3 * h, outer - side * w * 0.35, outerY - 2.0 * h, outer, outerY);
    opening.cubicTo(outer - side * w * 0.4, EyeY + 1.4 * h, inner + side * w * 0.4, EyeY + 1.3 * h, inner, EyeY + 0.3);
    p.setBrush(QColor(240, 236, 228));
    p.drawPath(opening);

    p.save();
    p.setClipPath(opening);
    // The iris tucks under the upper lid, as in a relaxed gaze.
    const double iris = std::min(3.1, h + 1.3);
    const QPointF centre(ex + side * 0.3, EyeY - 0.5);
    p.setBrush(look.Iris[image - 1]);
    p.drawEllipse(centre, iris, iris);
    p.setBrush(Mix(look.Iris[image - 1], Qt::black, 0.35));
    p.drawEllipse(centre + QPointF(0, -iris * 0.35), iris * 0.9, iris * 0.6);
    p.setBrush(QColor(12, 10, 10));
    p.drawEllipse(centre, iris * 0.45, iris * 0.45);
    // The upper lid's shadow on the eyeball, and the heavy lid itself.
    QColor lidShadow = look.SkinDark;
    lidShadow.setAlphaF(0.35);
    p.setBrush(lidShadow);
    p.drawRect(QRectF(ex - w - 1, EyeY - 3 * h, 2 * w + 2, 2 * h * (0.55 + s.Lid)));
    if (s.Lid > 0.3) {
        p.setBrush(look.SkinShade);
        p.drawRect(QRectF(ex - w - 1, EyeY - 3 * h, 2 * w + 2, 2.9 * h * s.Lid + 1.4 * h));
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(ex + side * 0.3 - 1.4, EyeY - 1.6, 1.0, 1.0));
    p.restore();

    // Upper lid line, lower lid, and the crease above (none on a single lid).
    QPainterPath upper;
    upper.moveTo(inner, EyeY + 0.3);
    upper.cubicTo(inner + side * w * 0.4, EyeY - 2.3 * h, outer - side * w * 0.35, outerY - 2.0 * h, outer, outerY);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Mix(look.SkinDark, Qt::black, 0.5), 1.3));
    p.drawPath(upper);
    QPainterPath lower;
    lower.moveTo(outer - side * 0.8, outerY + 0.4);
    lower.cubicTo(outer - side * w * 0.4, EyeY + 1.4 * h, inner + side * w * 0.4, EyeY + 1.3 * h, inner + side * 0.8,
                  EyeY + 0.6);
    p.setPen(QPen(Mix(look.SkinShade, look.SkinDark, 0.4), 0.9));
    p.drawPath(lower);
    if (look.Monolid) {
        // The fold over the inner corner.
        QPainterPath fold;
        fold.moveTo(inner - side * 0.8, EyeY + 1.0);
        fold.quadTo(inner + side * 1.2, EyeY - h - 0.8, inner + side * 3.5, EyeY - h - 0.4);
        p.setPen(QPen(look.SkinShade.darker(110), 1.0));
        p.drawPath(fold);
    } else {
        QPainterPath crease;
        crease.moveTo(inner + side * 1.0, EyeY - h - 1.6);
        crease.quadTo(ex, EyeY - 2 * h - 2.2 - s.Lid * 1.5, outer - side * 0.3, outerY - h - 1.0);
        p.setPen(QPen(Mix(look.SkinShade, look.SkinDark, 0.3), 0.9));
        p.drawPath(crease);
    }
    if (s.Socket > 0.6) {
        // Bags under deep-set eyes.
        QPainterPath bag;
        bag.moveTo(inner + side * 1.0, EyeY + h + 1.6);
        bag.quadTo(ex, EyeY + h + 3.4, outer - side * 1.0, EyeY + h + 1.2);
        p.setPen(QPen(look.SkinShade.darker(112), 0.9));
        p.drawPath(bag);
    }
}

}  // namespace

QImage DrawHead(int race, int image)
{
    const RaceLook& look = LookOf(race);
    const EyeShape& shape = Shapes[std::clamp(image, 1, 5) - 1];
    KeyedCanvas canvas(HeadSize, HeadOrigin);
    QPainter& p = canvas.Painter();

    DrawEar(p, race, -1);
    DrawEar(p, race, +1);

    // The skull; below JoinY the chin takes over.
    p.save();
    p.setClipRect(QRectF(0, 0, 130, JoinY + 0.5));
    p.setPen(QPen(look.SkinDark, 1.2));
    p.setBrush(SkinGradient(race));
    p.drawPath(SkullPath(race));
    p.restore();

    // The temples turn away from the light.
    p.save();
    p.setClipPath(SkullPath(race));
    p.setPen(Qt::NoPen);
    QColor temple = look.SkinShade;
    temple.setAlphaF(0.45);
    p.setBrush(temple);
    p.drawEllipse(QPointF(Cx + SkullRx(race) - 5, 40), 3.5, 9);
    temple.setAlphaF(0.22);
    p.setBrush(temple);
    p.drawEllipse(QPointF(Cx - SkullRx(race) + 4, 42), 2.5, 8);
    p.restore();

    for (double side : {-1.0, +1.0}) {
        DrawBrow(p, look, shape, side);
        DrawEye(p, race, shape, std::clamp(image, 1, 5), side);
    }
    return canvas.Finish();
}

}  // namespace art::photofit
