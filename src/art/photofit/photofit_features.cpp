// The Mouths and Noses collections.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_look.h"
#include "art/photofit/photofit_parts.h"

#include <QPainterPath>

#include <algorithm>
#include <array>

namespace art::photofit {

namespace {

// Measures are photo pixels for a race whose LipFullness is 1; MouthOf applies the race. The
// half-width changes as well, by 1.2 pixels per unit of fullness.
struct MouthShape {
    double HalfWidth;
    double Smile;  // corners raised (+) or dropped (-)
    double Upper;  // lip thickness, before the race's fullness
    double Lower;
    double Open;  // gap between the lips, showing teeth
    double Skew;  // the right corner raised more than the left
};

// Image numbers start at 1, so image 1 is the first row. MouthOf and DrawMouth each clamp to 7,
// and both limits must grow with the table or a new row is never reached.
const std::array<MouthShape, 7> Mouths = {{
    {10.5, 0.0, 2.1, 2.7, 0.0, 0.0},   // neutral
    {11.0, 1.8, 1.9, 2.5, 0.0, 0.0},   // smile
    {10.0, -0.2, 1.3, 1.7, 0.0, 0.0},  // thin, pressed
    {11.0, 0.3, 2.7, 3.3, 0.0, 0.0},   // full
    {11.5, 2.2, 1.7, 2.3, 2.6, 0.0},   // grin with teeth
    {10.5, -1.6, 2.0, 2.5, 0.0, 0.0},  // downturned
    {10.5, 0.2, 2.0, 2.6, 0.0, 1.8},   // smirk
}};

struct NoseShape {
    double Wing;    // half-width across the nostrils
    double TipY;    // the tip's height on the photo
    double Bump;    // a hooked bridge
    double Bridge;  // how strongly the bridge's side is shaded
    double Round;   // size of the tip
};

// Image n is row n - 1. DrawNose clamps to 6, so 0 or less gives the straight nose and 7 or more
// the wide, flat one.
const std::array<NoseShape, 6> Noses = {{
    {6.0, 69.0, 0.0, 0.8, 2.2},  // straight
    {7.4, 69.5, 0.0, 0.7, 2.8},  // broad
    {5.2, 72.0, 0.0, 1.0, 2.0},  // long and narrow
    {5.4, 67.0, 0.0, 0.5, 2.6},  // small, turned up
    {6.0, 70.0, 1.0, 1.0, 2.2},  // hooked
    {8.2, 69.0, 0.0, 0.4, 3.0},  // wide and flat
}};

}  // namespace

namespace {

// The parts of a mouth, in photo coordinates.
struct MouthPaths {
    QPainterPath Top;     // upper lip
    QPainterPath Bottom;  // lower lip
    QPainterPath Inside;  // the open mouth (empty when closed)
    QPainterPath Line;    // between the lips
    QPointF Left, Right;  // the corners
    // Thicknesses with the race's fullness applied; Width is the half-width, from Cx to either
    // corner.
    double Upper = 0, Lower = 0, Width = 0;
};

// Builds the outlines for both LipsPath and DrawMouth, so the silhouette and the painted lips
// agree. All the paths run through the same two corners.
MouthPaths MouthOf(int race, int image)
{
    const RaceLook& look = LookOf(race);
    const MouthShape& m = Mouths[std::clamp(image, 1, 7) - 1];
    MouthPaths out;
    const double w = m.HalfWidth + (look.LipFullness - 1) * 1.2;
    const double upper = m.Upper * look.LipFullness;
    const double lower = m.Lower * look.LipFullness;
    const double y = MouthY;
    // The upper lip rises by half the gap and the lower lip drops by all of it: the grin's 2.6
    // moves their control points 1.3 up and 2.6 down. The corners stay put, so the mouth opens in
    // the middle.
    const double gap = m.Open;
    const QPointF left(Cx - w, y - m.Smile);
    // y grows downwards, so raising a corner means subtracting. The smirk (Smile 0.2, Skew 1.8)
    // has its left corner at 86 - 0.2 = 85.8 and its right one at 84.0.
    const QPointF right(Cx + w, y - m.Smile - m.Skew);
    out.Left = left;
    out.Right = right;
    out.Upper = upper;
    out.Lower = lower;
    out.Width = w;

    // Appends the curve from the left corner to the right one; the path must already stand at
    // left. Its control points match those of the upper lip's lower edge, so the line follows that
    // edge exactly.
    auto mouthLine = [&](QPainterPath& path, double offset) {
        path.cubicTo(QPointF(Cx - w * 0.5, y + offset + m.Smile * 0.2),
                     QPointF(Cx + w * 0.5, y + offset + m.Smile * 0.2 - m.Skew * 0.5), right);
    };
    if (gap > 0) {
        out.Inside.moveTo(left);
        mouthLine(out.Inside, -gap * 0.5);
        // Sags slightly deeper than the lower lip's top edge (for the grin, controls at y + 3.38
        // against y + 3.04), so the lip painted later overlaps it and no bare strip shows between
        // them.
        out.Inside.cubicTo(QPointF(Cx + w * 0.5, y + gap * 1.3), QPointF(Cx - w * 0.5, y + gap * 1.3), left);
    }
    out.Top.moveTo(left);
    // Two humps with a dip at the centre line. For the neutral mouth at fullness 1 the inner
    // control points lie at 82.7, while the curve meets Cx lower down, at 83.6.
    out.Top.cubicTo(QPointF(Cx - w * 0.55, y - m.Smile * 0.4 - upper * 1.2),
                    QPointF(Cx - 2.8, y - gap * 0.5 - upper - 1.2), QPointF(Cx, y - gap * 0.5 - upper - 0.3));
    out.Top.cubicTo(QPointF(Cx + 2.8, y - gap * 0.5 - upper - 1.2),
                    QPointF(Cx + w * 0.55, y - m.Smile * 0.4 - m.Skew - upper * 1.2), right);
    out.Top.cubicTo(QPointF(Cx + w * 0.5, y - gap * 0.5 + m.Smile * 0.2 - m.Skew * 0.5),
                    QPointF(Cx - w * 0.5, y - gap * 0.5 + m.Smile * 0.2), left);
    out.Bottom.moveTo(left);
    out.Bottom.cubicTo(QPointF(Cx - w * 0.5, y + gap + m.Smile * 0.2),
                       QPointF(Cx + w * 0.5, y + gap + m.Smile * 0.2 - m.Skew * 0.5), right);
    // The middle of the curve gets only three quarters of the way to its controls: the neutral
    // lip's 2.7 puts them 5.13 below y and the edge itself about 3.85 below.
    out.Bottom.cubicTo(QPointF(Cx + w * 0.6, y + gap + lower * 1.9 - m.Smile * 0.3 - m.Skew * 0.3),
                       QPointF(Cx - w * 0.6, y + gap + lower * 1.9 - m.Smile * 0.3), left);
    out.Line.moveTo(left);
    mouthLine(out.Line, gap > 0 ? -gap * 0.5 : 0);
    return out;
}

}  // namespace

QPainterPath LipsPath(int race, int image)
{
    const MouthPaths m = MouthOf(race, image);
    QPainterPath lips = m.Top.united(m.Bottom);
    // The lips of an open mouth touch only at the corners, so without the opening the union would
    // have a hole where the teeth are.
    if (!m.Inside.isEmpty())
        lips = lips.united(m.Inside);
    return lips;
}

// Paints from back to front: shade, opening, lips, highlight, then lines. Each step covers the
// rough edges of the one before, so the order matters.
QImage DrawMouth(int race, int image)
{
    const RaceLook& look = LookOf(race);
    const MouthShape& shape = Mouths[std::clamp(image, 1, 7) - 1];
    const MouthPaths m = MouthOf(race, image);
    const double gap = shape.Open;
    const double y = MouthY;
    KeyedCanvas canvas(MouthSize, MouthOrigin);
    QPainter& p = canvas.Painter();

    // Shade under the lower lip.
    p.setPen(Qt::NoPen);
    QColor shade = look.SkinShade;
    // Finish drops pixels less than half covered, so over bare canvas an alpha below 0.5 would
    // make the shade vanish.
    shade.setAlphaF(0.7);
    p.setBrush(shade);
    p.drawEllipse(QPointF(Cx, y + gap + m.Lower + 2.4), m.Width * 0.45, 1.6);

    if (!m.Inside.isEmpty()) {
        p.setBrush(QColor(70, 26, 24));
        p.drawPath(m.Inside);
        p.save();
        p.setClipPath(m.Inside);
        p.setBrush(QColor(238, 234, 220));
        // The teeth end at y + 0.2, above the bottom of the opening, which leaves a dark strip
        // beneath them. The clip trims the rest to the opening's shape.
        p.drawRect(QRectF(Cx - m.Width * 0.72, y - gap - 2, m.Width * 1.44, gap + 2.2));
        p.setPen(QPen(QColor(190, 184, 168), 0.8));
        for (double x : {-4.0, -1.3, 1.3, 4.0})
            p.drawLine(QPointF(Cx + x, y - gap - 2), QPointF(Cx + x, y + 0.2));
        // Also lifts the clip, which would otherwise cut the lips down to the opening.
        p.restore();
        p.setPen(Qt::NoPen);
    }
    p.setBrush(Mix(look.Lip, look.LipDark, 0.45));
    p.drawPath(m.Top);
    p.setBrush(look.Lip);
    p.drawPath(m.Bottom);
    // Light on the lower lip.
    p.setBrush(look.Lip.lighter(122));
    // The floor of 0.6 keeps the highlight visible on thin lips: 1.7 * 0.3 is only 0.51.
    p.drawEllipse(QPointF(Cx - 2, y + gap + m.Lower * 0.8), m.Width * 0.28, std::max(0.6, m.Lower * 0.3));

    // The line between the lips, deepest at the corners.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Mix(look.LipDark, Qt::black, 0.45), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(m.Line);
    p.setPen(QPen(Mix(look.SkinShade, look.SkinDark, 0.4), 1.0, Qt::SolidLine, Qt::RoundCap));
    // A short crease beyond each corner, turned up for a smile and down otherwise. The smirk's
    // left side (0.2) turns down, its right side (0.2 + 1.8 = 2.0) up.
    p.drawLine(m.Left, m.Left + QPointF(-1.2, shape.Smile > 0.5 ? -1.0 : 0.8));
    p.drawLine(m.Right, m.Right + QPointF(1.2, shape.Smile + shape.Skew > 0.5 ? -1.0 : 0.8));
    // The groove between nose and upper lip.
    const double top = y - gap * 0.5 - m.Upper;
    p.setPen(QPen(Mix(look.Skin, look.SkinShade, 0.7), 0.9));
    // For the neutral mouth at fullness 1 this runs from 82.5 up to 79.1. The image starts at 79,
    // so a longer groove would be cut off.
    p.drawLine(QPointF(Cx - 1.6, top - 1.4), QPointF(Cx - 1.2, top - 4.8));
    p.drawLine(QPointF(Cx + 1.6, top - 1.4), QPointF(Cx + 1.2, top - 4.8));
    return canvas.Finish();
}

QImage DrawNose(int race, int image)
{
    const RaceLook& look = LookOf(race);
    const NoseShape& n = Noses[std::clamp(image, 1, 6) - 1];
    KeyedCanvas canvas(NoseSize, NoseOrigin);
    QPainter& p = canvas.Painter();

    // Only four fifths of the race's width counts: NoseWidth 1.25 turns a wing of 6.0 into 7.2.
    const double wing = n.Wing * (1 + (look.NoseWidth - 1) * 0.8);
    const double tipY = n.TipY;
    const double baseY = tipY + 1.8;
    const double bridgeTop = 50;
    const QColor shadow = Mix(look.Skin, look.SkinShade, 0.9 + 0.1 * n.Bridge);
    const QColor dark = Mix(look.SkinShade, look.SkinDark, 0.55);

    // The shaded side of the bridge (light comes from the upper left).
    QPainterPath side;
    side.moveTo(Cx + 2.0, bridgeTop);
    // Down the outer edge to the wing, then back up the inner one. Bump pushes both edges to the
    // right near the top, which makes the hook.
    side.cubicTo(Cx + 3.5 + n.Bump * 1.5, bridgeTop + 8, Cx + 3.0 + wing * 0.25, tipY - 6, Cx + wing * 0.75,
                 tipY - 1.5);
    side.lineTo(Cx + wing * 0.5, tipY + 0.5);
    side.cubicTo(Cx + 2.5, tipY - 5, Cx + 1.6 + n.Bump * 1.2, bridgeTop + 8, Cx + 0.6, bridgeTop + 1);
    side.closeSubpath();
    QColor sideColour = shadow;
    // Bridge runs from 0.4 to 1.0 in the table, giving 0.69 to 0.9, above the half that Finish
    // needs.
    sideColour.setAlphaF(0.55 + 0.35 * n.Bridge);
    p.setPen(Qt::NoPen);
    p.setBrush(sideColour);
    p.drawPath(side);
    // The lit side of the bridge.
    QColor lit = look.SkinLight;
    lit.setAlphaF(0.7);
    p.setBrush(lit);
    p.drawRoundedRect(QRectF(Cx - 2.2 - n.Bump * 0.3, bridgeTop + 3, 2.0, tipY - bridgeTop - 7), 1, 1);
    if (n.Bump > 0) {
        p.setPen(QPen(dark, 1.0));
        p.drawLine(QPointF(Cx + 3.2, bridgeTop + 5), QPointF(Cx + 4.4, bridgeTop + 10));
        p.setPen(Qt::NoPen);
    }

    // Tip, wings and nostrils.
    QColor tip = look.SkinLight;
    tip.setAlphaF(0.85);
    p.setBrush(tip);
    p.drawEllipse(QPointF(Cx - 0.6, tipY - 1.2), n.Round * 0.9, n.Round * 0.7);
    QColor under = look.SkinShade;
    under.setAlphaF(0.9);
    p.setBrush(under);
    p.drawEllipse(QPointF(Cx, baseY + 0.6), wing * 0.75, 1.6);
    p.setBrush(Mix(dark, Qt::black, 0.35));
    // The race's width enters twice, directly and through wing. At NoseWidth 1 a wing of 5.2 gives
    // 1.4 and one of 8.2 gives 2.15.
    const double nostril = 1.6 + (look.NoseWidth - 1) * 1.2 + (wing - 6) * 0.25;
    p.drawEllipse(QPointF(Cx - wing * 0.42, baseY), nostril * 0.9, 0.9);
    p.drawEllipse(QPointF(Cx + wing * 0.42, baseY), nostril * 0.9, 0.9);
    // The flares and folds are open curves; with a brush set, drawPath would fill them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (double s : {-1.0, 1.0}) {
        QPainterPath flare;
        flare.moveTo(Cx + s * (wing - 1.6), tipY - 4.2);
        flare.cubicTo(Cx + s * (wing + 0.8), tipY - 2.5, Cx + s * (wing + 0.6), baseY + 0.5, Cx + s * (wing - 1.4),
                      baseY + 0.8);
        p.drawPath(flare);
    }
    // Lines from the wings of the nose towards the mouth's corners.
    p.setPen(QPen(Mix(look.Skin, look.SkinShade, 0.8), 1.0));
    for (double s : {-1.0, 1.0}) {
        QPainterPath fold;
        fold.moveTo(Cx + s * (wing + 1.4), tipY - 1.5);
        // The image reaches 15 pixels either side of Cx, so a wing much above 10 would push the
        // ends of the folds out of it.
        fold.quadTo(Cx + s * (wing + 4.0), baseY + 4, Cx + s * (wing + 4.2), baseY + 9);
        p.drawPath(fold);
    }
    return canvas.Finish();
}

}  // namespace art::photofit
