// The Chins collections: jaw and chin, with the neck and the shirt's collar
// below them. The twelve chins of a race differ in the jaw's line.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_look.h"
#include "art/photofit/photofit_parts.h"

#include <QPainterPath>

#include <algorithm>

namespace art::photofit {

namespace {

const QColor ShirtColour(28, 46, 112);
const QColor ShirtShade(18, 30, 76);
const QColor CollarColour(236, 236, 240);

// Painted before the neck, whose point at y = 118 then fills the opening of the V, which ends at
// 119. Moving either the collar or the neck means moving the other.
void DrawShirt(QPainter& p)
{
    QPainterPath shoulders;
    shoulders.moveTo(Cx - 52, 122);
    shoulders.lineTo(Cx - 52, 116);
    shoulders.cubicTo(Cx - 44, 108, Cx - 30, 107, Cx - 16, 105);
    shoulders.lineTo(Cx + 16, 105);
    shoulders.cubicTo(Cx + 30, 107, Cx + 44, 108, Cx + 52, 116);
    shoulders.lineTo(Cx + 52, 122);
    shoulders.closeSubpath();
    QLinearGradient cloth(QPointF(Cx - 40, 105), QPointF(Cx + 45, 120));
    cloth.setColorAt(0, ShirtColour.lighter(125));
    cloth.setColorAt(1, ShirtShade);
    p.setPen(QPen(ShirtShade.darker(130), 1.0));
    p.setBrush(cloth);
    p.drawPath(shoulders);

    // A V-neck with a white trim.
    QPainterPath collar;
    collar.moveTo(Cx - 17, 104.5);
    collar.lineTo(Cx, 119);
    collar.lineTo(Cx + 17, 104.5);
    // The mitre join keeps the bottom of the V sharp.
    p.setPen(QPen(CollarColour, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(collar);
}

void DrawNeck(QPainter& p, int race, int chin)
{
    const RaceLook& look = LookOf(race);
    // Half the neck's width: 16.5 for race 1, 15.5 for the others.
    const double w = 15.5 + (race == 1 ? 1.0 : 0.0);
    QPainterPath neck;
    neck.moveTo(Cx - w, 84);
    neck.lineTo(Cx - w - 0.5, 106);
    neck.lineTo(Cx, 118);
    neck.lineTo(Cx + w + 0.5, 106);
    neck.lineTo(Cx + w, 84);
    neck.closeSubpath();
    QLinearGradient g(QPointF(Cx - w, 0), QPointF(Cx + w, 0));
    g.setColorAt(0, Mix(look.Skin, look.SkinShade, 0.5));
    g.setColorAt(1, look.SkinShade);
    p.setPen(QPen(look.SkinDark, 1.0));
    p.setBrush(g);
    p.drawPath(neck);
    // The jaw's shadow falls on the neck.
    p.save();
    // The shadow is the whole jaw shape moved right and down, so it needs the clip to stay off the
    // shirt. DrawChin paints the jaw over it afterwards, which leaves only the part below the jaw
    // line visible.
    p.setClipPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(look.SkinShade, look.SkinDark, 0.45));
    p.drawPath(JawPath(race, chin).translated(1.0, 3.5));
    p.restore();
}

// Expects the zero-based chin, so case 5 belongs to image 6 and case 11 to image 12. It must run
// after the jaw is filled, because its highlights are translucent and tint the skin beneath them.
void DrawDetails(QPainter& p, int race, int chin)
{
    const RaceLook& look = LookOf(race);
    const double bottom = ChinBottomY(chin);
    const QColor crease = Mix(look.SkinShade, look.SkinDark, 0.3);
    p.setBrush(Qt::NoBrush);
    // Light on the point of the chin, shade under the cheekbone on the dark side.
    p.save();
    p.setClipPath(JawPath(race, chin));
    p.setPen(Qt::NoPen);
    QColor light = look.SkinLight;
    light.setAlphaF(chin == 11 ? 0.9 : 0.55);
    p.setBrush(light);
    p.drawEllipse(QPointF(Cx - 1.5, bottom - 5), chin == 11 ? 6 : 4.5, 2.6);
    QColor cheek = look.SkinShade;
    cheek.setAlphaF(0.3);
    p.setBrush(cheek);
    p.drawEllipse(QPointF(Cx + 19, 80), 4, 8);
    p.restore();
    p.setBrush(Qt::NoBrush);
    switch (chin) {
    case 5:
        p.setPen(QPen(crease, 1.2));
        p.drawLine(QPointF(Cx, bottom - 5), QPointF(Cx, bottom - 1));
        break;
    case 7: {
        p.setPen(QPen(crease, 1.0));
        QPainterPath dimple;
        dimple.moveTo(Cx - 1.5, bottom - 4.5);
        dimple.quadTo(Cx, bottom - 3, Cx + 1.5, bottom - 4.5);
        p.drawPath(dimple);
        break;
    }
    case 10: {
        // The second chin shows as a fold under the first.
        QPainterPath fold;
        fold.moveTo(Cx - 11, bottom + 1);
        // A quadratic curve passes halfway between its ends and its control point, so the fold's
        // lowest point is at bottom + 3.5. That lies on the under-chin ellipse from DrawChin,
        // which reaches down to bottom + 6.
        fold.quadTo(Cx, bottom + 6, Cx + 11, bottom + 1);
        p.setPen(QPen(look.SkinDark, 1.0));
        p.drawPath(fold);
        break;
    }
    case 11: {
        QPainterPath pad;
        pad.moveTo(Cx - 7, bottom - 8);
        pad.quadTo(Cx, bottom - 10, Cx + 7, bottom - 8);
        p.setPen(QPen(crease, 0.9));
        p.drawPath(pad);
        break;
    }
    default: break;
    }
}

}  // namespace

QImage DrawChin(int race, int image)
{
    // Callers count images from 1, and an image out of range gets the nearest valid chin. From
    // here on chin counts from 0, as the helpers expect.
    const int chin = std::clamp(image, 1, ChinCount) - 1;
    const RaceLook& look = LookOf(race);
    KeyedCanvas canvas(ChinSize, ChinOrigin);
    QPainter& p = canvas.Painter();

    DrawShirt(p);
    DrawNeck(p, race, chin);
    if (chin == 10) {
        // The fleshy under-chin, behind the jaw.
        p.setPen(QPen(look.SkinDark, 1.0));
        p.setBrush(look.SkinShade);
        // The ellipse spans bottom - 4 to bottom + 6. The jaw painted next hides its upper part,
        // so it shows as a bulge below the chin.
        p.drawEllipse(QPointF(Cx, ChinBottomY(chin) + 1), 12, 5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SkinGradient(race));
    p.drawPath(JawPath(race, chin));
    // The line is drawn after the fill, which would otherwise cover its inner half.
    p.setPen(QPen(look.SkinDark, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(JawOutline(race, chin));
    DrawDetails(p, race, chin);
    return canvas.Finish();
}

}  // namespace art::photofit
