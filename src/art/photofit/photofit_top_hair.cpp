// The top-hair bitmaps: one hairstyle for each top-hair number of the hair
// tables, drawn for a race's head in a hair colour. The hair covers the skull
// down to the temples and the tops of the ears; a long style adds its length
// with a back-hair image, so each top must also stand alone as a short cut.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_hair_drawing.h"
#include "art/photofit/photofit_hair_styles.h"
#include "art/photofit/photofit_parts.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::photofit {

namespace {

double Rx(int race)
{
    return SkullRx(race);
}

// Everything outside the skull's hairline: the mass of hair before the cut.
QPainterPath OuterMass(int race, const Style& s, uint32_t seed)
{
    // Hair stands out most over the crown and the temples, so its outline is
    // an ellipse centred higher than the skull's.
    const double rx = Rx(race) + s.Side + (s.Side > 0 ? 1.0 : 0.0);
    // Raising the centre by 8 and shortening the radius by 8 cancel out at the crown, so the
    // hair's top stays exactly Top above the skull while its lower end rises.
    const double ry = SkullRy - 8 + s.Top;
    QPainterPath mass;
    mass.addEllipse(QPointF(Cx, SkullCy - 8), rx, ry);
    switch (s.Shape) {
    case Outline::Flat: {
        QPainterPath box;
        const double top = SkullCy - SkullRy - s.Top;
        // Squares off the crown without widening the head: with Rx 32 and Side 2 the box reaches
        // 28.9 from the centre, inside the ellipse's 35.
        box.addRoundedRect(QRectF(Cx - Rx(race) * 0.84 - s.Side, top, 2 * (Rx(race) * 0.84 + s.Side), 26), 6, 6);
        mass = mass.united(box);
        break;
    }
    case Outline::Bumpy: mass = Bumpy(mass, s.Bump, 46, seed); break;
    case Outline::Spiky: {
        for (int i = 0; i < s.Spikes; ++i) {
            // The angles run from 1.08 to 1.92 pi, the upper half of the ellipse as y grows
            // downwards, from left to right. The max() keeps a single spike from dividing by zero.
            const double a = std::numbers::pi * (1.08 + 0.84 * i / std::max(1, s.Spikes - 1));
            const QPointF base(Cx + rx * std::cos(a), SkullCy - 8 + ry * std::sin(a));
            // Tilts each spike upwards. The vector is not of unit length: at the crown it is (0,
            // -1.4), so spikes there come out longer and broader than len and 3.5 alone suggest.
            const QPointF out(std::cos(a) * 0.6, std::sin(a) - 0.4);
            const double len = s.Bump * (0.7 + 0.6 * Noise01(seed, i));
            const QPointF normal(-out.y(), out.x());
            QPainterPath spike;
            spike.moveTo(base + normal * 3.5);
            spike.lineTo(base + out * len + QPointF((Noise01(seed, i, 1) - 0.5) * 2, 0));
            spike.lineTo(base - normal * 3.5);
            spike.closeSubpath();
            mass = mass.united(spike);
        }
        break;
    }
    case Outline::Ragged: {
        QPainterPath ragged;
        const int n = 40;
        for (int i = 0; i <= n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            // Noise of 0.3 leaves a point on the ellipse, more pushes it out and less pulls it in;
            // 0.8 moves the side points out by half of Bump.
            const double k = 1 + (Noise01(seed, i) - 0.3) * s.Bump / rx;
            const QPointF pt(Cx + rx * k * std::cos(a), SkullCy - 8 + ry * k * std::sin(a));
            if (i == 0)
                ragged.moveTo(pt);
            else
                ragged.lineTo(pt);
        }
        ragged.closeSubpath();
        mass = ragged;
        break;
    }
    case Outline::Smooth: break;
    }
    if (s.Bump > 0 && s.Shape == Outline::Smooth) {
        // The quiff: a roll of hair over the front.
        QPainterPath roll;
        roll.addEllipse(QPointF(Cx - 4, SkullCy - SkullRy + 1), 15, 4 + s.Bump * 0.6);
        mass = mass.united(roll);
    }
    return mass;
}

// The face below the hairline, which the hair leaves bare: the forehead with
// rounded corners at the temples, and the sideburns' inner edge below them.
QPainterPath FaceCut(int race, const Style& s)
{
    // Half the width of the bare forehead at the temples. It equals the sideburns' inner edge up
    // to an Inset of 4; with 8 the forehead narrows to Rx - 8 while the sideburns stay at Rx - 4.
    const double e = Rx(race) - s.Inset;
    // The sideburns' inner edge, which a receding hairline leaves bare above.
    const double sideburn = Rx(race) - std::min(s.Inset, 4.0);
    const double sideTop = std::max(s.TempleY + 10, 40.0);
    const double corner = s.Line == Front::Straight ? 2.0 : 7.0;
    const double leftY = s.TempleY;
    const double rightY = s.TempleY + s.Sweep;
    QPainterPath cut;
    // Starts at 140, below the bitmap's 120 rows, so that everything under the hairline is cut
    // away. The outline then goes up the left side, across the forehead and down the right.
    cut.moveTo(Cx - sideburn, 140);
    cut.lineTo(Cx - sideburn, sideTop);
    cut.cubicTo(Cx - sideburn, std::min(sideTop, leftY + corner + 3), Cx - e, leftY + corner * 0.3, Cx - e + corner,
                leftY);
    const QPointF left(Cx - e + corner, leftY);
    const QPointF right(Cx + e - corner, rightY);
    // Each case must begin at left and finish at right, because the right-hand corner below
    // carries on from there.
    switch (s.Line) {
    case Front::Natural:
        cut.cubicTo(left.x() + 8, leftY, Cx - 10, s.CentreY, Cx, s.CentreY);
        cut.cubicTo(Cx + 10, s.CentreY, right.x() - 8, rightY, right.x(), right.y());
        break;
    // A quadratic curve gets only halfway to its control point, hence the extra 1.5: with temples
    // at 28 and the centre at 29 its middle lies at 29.25.
    case Front::Straight: cut.quadTo(Cx, s.CentreY + 1.5, right.x(), right.y()); break;
    case Front::Curtains:
        // The control points 5 below the centre make the hair hang lower on both sides of the
        // middle: with the default heights the left curve dips to about 30.8 before rising to 29.
        cut.cubicTo(Cx - e * 0.5, leftY - 1, Cx - 5, s.CentreY + 5, Cx, s.CentreY);
        cut.cubicTo(Cx + 5, s.CentreY + 5, Cx + e * 0.5, rightY - 1, right.x(), right.y());
        break;
    case Front::Swept:
        cut.cubicTo(Cx - e * 0.4, leftY, Cx - 4, s.CentreY - 1, Cx + 4, s.CentreY + s.Sweep * 0.4);
        cut.quadTo(Cx + e * 0.7, rightY + 1, right.x(), right.y());
        break;
    case Front::Receding:
        // Bare temples and a point of hair in the middle.
        cut.cubicTo(left.x() + 4, leftY - 2, Cx - 7, leftY - 1, Cx - 4, (leftY + s.CentreY) / 2);
        cut.quadTo(Cx - 1.5, s.CentreY, Cx, s.CentreY);
        cut.quadTo(Cx + 1.5, s.CentreY, Cx + 4, (rightY + s.CentreY) / 2);
        cut.cubicTo(Cx + 7, rightY - 1, right.x() - 4, rightY - 2, right.x(), right.y());
        break;
    }
    // A deep sweep can put the right temple below sideTop, so the end moves down with it: TempleY
    // 28 and Sweep 15 give 53 here against 40 on the left.
    cut.cubicTo(Cx + e, rightY + corner * 0.3, Cx + sideburn, std::min(sideTop, rightY + corner + 3), Cx + sideburn,
                std::max(sideTop, rightY + 10));
    cut.lineTo(Cx + sideburn, 140);
    cut.closeSubpath();
    return cut;
}

// Below the line from the sideburn's foot back over the ear: where no top
// hair grows, so the sides stop short of the ears' lobes.
QPainterPath BelowSides(int race, const Style& s)
{
    const double rx = Rx(race);
    QPainterPath below;
    for (double side : {-1.0, 1.0}) {
        QPainterPath part;
        // Begins half a unit inside the edge that FaceCut leaves, so the two cuts overlap and no
        // sliver of hair survives between them. By default the lower edge of the hair then climbs
        // from 53 at the skull to 41 beyond the sides.
        part.moveTo(Cx + side * (rx - s.Inset - 0.5), 140);
        part.lineTo(Cx + side * (rx - s.Inset - 0.5), s.SideburnY);
        part.lineTo(Cx + side * (rx - 1), s.SideburnY);
        part.lineTo(Cx + side * (rx + s.Side + 3), s.SideY - 6);
        part.lineTo(Cx + side * (rx + 30), s.SideY - 6);
        part.lineTo(Cx + side * (rx + 30), 140);
        part.closeSubpath();
        below = below.united(part);
    }
    return below;
}

void DrawTexture(QPainter& p, int race, const Style& s, const QPainterPath& mass, const HairShade& shade, uint32_t seed)
{
    const double rx = Rx(race) + s.Side;
    const double top = SkullCy - SkullRy - s.Top;
    const double crownY = top + 6;
    // Maps t from 0 to 1 to a point across the front, left to right, 2 below the lower of the
    // centre and temple heights. A Sweep of 6 tilts it from 3 above that level to 3 below.
    auto hairline = [&](double t) {
        return QPointF(Cx - rx + 2 * rx * t, std::max(s.CentreY, s.TempleY) + 2 + (t - 0.5) * s.Sweep);
    };
    switch (s.Grain) {
    case Texture::None: break;
    case Texture::Back:
        Strands(
            p, mass, shade, 16, hairline, [&](double t) { return QPointF(Cx + (t - 0.5) * 30, top - 3); }, 3, seed);
        break;
    case Texture::Forward:
        Strands(
            p, mass, shade, 18, [&](double t) { return QPointF(Cx + (t - 0.5) * 24, crownY); },
            [&](double t) { return hairline(t) + QPointF(0, s.Teeth); }, 2.5, seed);
        break;
    case Texture::Parted: {
        const double part = Cx + s.Part;
        Strands(
            p, mass, shade, 6, [&](double t) { return QPointF(part, crownY + t * 14); },
            [&](double t) { return QPointF(Cx - rx - 2, 36 + t * 10); }, 3, seed);
        Strands(
            p, mass, shade, 14, [&](double t) { return QPointF(part, crownY + t * 14); },
            [&](double t) { return QPointF(Cx + rx * (0.2 + 0.8 * t) + 2, s.TempleY + s.Sweep + 2 + t * 10); }, -3,
            seed + 1);
        p.save();
        p.setClipPath(mass, Qt::IntersectClip);
        p.setPen(QPen(shade.Dark, 1.0));
        p.drawLine(QPointF(part, crownY - 2), QPointF(part + (s.Part < 0 ? -1 : 1) * 0.5, crownY + 12));
        p.restore();
        break;
    }
    case Texture::Curls: Curls(p, mass, shade, race == 1 ? 1.6 : 2.4, seed); break;
    case Texture::Bristles:
        // Upright strokes that follow the curve of the crown: 8 long in the middle and 18 at the
        // edges.
        Strands(
            p, mass, shade, 24,
            [&](double t) { return QPointF(Cx - rx + 2 * rx * t, top + 2 + std::abs(t - 0.5) * 20); },
            [&](double t) { return QPointF(Cx - rx + 2 * rx * t, top - 6); }, 0.5, seed, 0.8);
        break;
    case Texture::Rows: {
        p.save();
        p.setClipPath(mass, Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        // Nine rows that close up from 6.5 apart at the hairline to 3.5 at the crown. The dark
        // line, shifted by 3.2, falls about midway between two rows at the front.
        for (int i = -4; i <= 4; ++i) {
            QPainterPath row;
            row.moveTo(Cx + i * 6.5, s.CentreY + 2);
            row.quadTo(Cx + i * 6.8, 12, Cx + i * 3.5, top - 2);
            QColor c = shade.Light;
            c.setAlphaF(0.6);
            p.setPen(QPen(c, 1.6));
            p.drawPath(row);
            p.setPen(QPen(shade.Dark, 0.9));
            p.drawPath(row.translated(3.2, 0));
        }
        p.restore();
        break;
    }
    case Texture::Waves: {
        p.save();
        p.setClipPath(mass, Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        for (double r = 4; r < 50; r += 3.2) {
            QColor c = shade.Light;
            c.setAlphaF(0.45);
            p.setPen(QPen(c, 1.0));
            p.drawEllipse(QPointF(Cx + 3, top + 4), r * 1.1, r * 0.8);
        }
        p.restore();
        break;
    }
    case Texture::Twists:
        Curls(p, mass, shade, 2.6, seed);
        Strands(
            p, mass, shade, 18, [&](double t) { return QPointF(Cx - rx + 2 * rx * t, top + 10); },
            [&](double t) { return QPointF(Cx - rx + 2 * rx * t, top - 4); }, 0.5, seed + 3, 1.6);
        break;
    }
    if (s.Shine > 0) {
        // The light catching the top of the head.
        p.save();
        p.setClipPath(mass, Qt::IntersectClip);
        QColor c = shade.Light;
        c.setAlphaF(0.35 * s.Shine);
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this
        // runs from 100 to 150 degrees: the upper left, where the light falls on the skin too.
        p.drawArc(QRectF(Cx - rx + 6, top + 3, 2 * rx - 20, 2 * SkullRy), 100 * 16, 50 * 16);
        p.restore();
    }
}

}  // namespace

QImage DrawTopHair(int race, int hairColour, int number)
{
    const Style s = StyleOf(number, race);
    const HairShade& shade = ShadeOf(hairColour);
    // The hair colour is left out on purpose of the seed, so a style keeps the same seed in every
    // colour; number 1 for race 2 gives 46.
    const uint32_t seed = number * 31 + race * 7 + 1;
    KeyedCanvas canvas(HairSize, TopHairOrigin);
    QPainter& p = canvas.Painter();

    if (s.Stubble > 0) {
        // Cropped hair over the whole scalp, inside the skull's outline.
        QPainterPath scalp;
        scalp.addEllipse(QPointF(Cx, SkullCy), Rx(race) - 1.0, SkullRy - 1.0);
        // The stubble follows a natural hairline whatever front the solid hair has, hence the
        // altered copy.
        Style bare = s;
        bare.Line = Front::Natural;
        scalp = scalp.subtracted(FaceCut(race, bare)).subtracted(BelowSides(race, bare));
        Stubble(p, race, scalp, shade, s.Stubble, seed);
        // A StubbleTop above 100 means that there is no solid hair at all, and the stubble is the
        // finished picture.
        if (s.StubbleTop > 100)
            return canvas.Finish();
    }

    // The cuts come before any filling, since the same path later serves as the clip for the
    // texture and the shaved line.
    QPainterPath mass = OuterMass(race, s, seed).subtracted(FaceCut(race, s)).subtracted(BelowSides(race, s));
    if (s.Stubble > 0 && s.StubbleTop > 0) {
        QPainterPath above;
        // The rectangle starts at -10 to take in hair that stands above the photo, so its height
        // needs the extra 10 to end exactly at StubbleTop.
        above.addRect(QRectF(0, -10, 130, s.StubbleTop + 10));
        mass = mass.intersected(above);
    }
    if (number == 26) {
        // Bald: only the hair round the back of the head shows, at the sides
        // above and behind the ears.
        QPainterPath back;
        back.addEllipse(QPointF(Cx, SkullCy - 2), Rx(race) + 2.5, SkullRy - 1);
        QPainterPath dome;
        dome.addEllipse(QPointF(Cx, SkullCy - 8), Rx(race) - 4.5, SkullRy - 6);
        QPainterPath band;
        band.addRect(QRectF(0, 30, 130, 22));
        // Replaces the mass built so far. Half-widths of Rx + 2.5 and Rx - 4.5 leave a strip about
        // 7 wide on each side, between heights 30 and 52.
        mass = back.subtracted(dome).intersected(band).subtracted(BelowSides(race, s));
    }
    if (s.Teeth > 0) {
        // Points of hair hanging over the forehead.
        const double edge = Rx(race) - s.Inset;
        // An edge of 28 gives 11 teeth about 5.1 apart; as each is 6 wide at its root, neighbours
        // overlap and the fringe has no gaps.
        const int n = std::max(5, int(2 * edge / 5));
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n;
            const double x = Cx - edge + 2 * edge * t;
            const double y = s.CentreY + (s.TempleY - s.CentreY) * std::abs(2 * t - 1) + (t - 0.5) * s.Sweep;
            QPainterPath tooth;
            // The root sits 2 above the hairline to overlap the mass. The teeth are added after
            // FaceCut has been subtracted, which would otherwise trim them off.
            tooth.moveTo(x - 3, y - 2);
            tooth.lineTo(x + (Noise01(seed, i) - 0.5) * 2, y + s.Teeth * (0.6 + 0.6 * Noise01(seed, i, 1)));
            tooth.lineTo(x + 3, y - 2);
            tooth.closeSubpath();
            mass = mass.united(tooth);
        }
    }
    mass = mass.simplified();
    FillHair(p, mass, shade);
    DrawTexture(p, race, s, mass, shade, seed);

    if (s.ShavedLine) {
        // A line shaved through the hair, down to the skin.
        const double x = Cx + (s.Part != 0 ? s.Part : -14);
        p.save();
        // Keeps the line within the hair, so that it does not run on over the bare forehead.
        p.setClipPath(mass, Qt::IntersectClip);
        p.setPen(QPen(SkinAt(race, int(x), 20), 1.2));
        p.drawLine(QPointF(x, s.CentreY - 1), QPointF(x + 2, 12));
        if (s.Stubble > 0)
            p.drawLine(QPointF(Cx - Rx(race) + 3, 38), QPointF(Cx - Rx(race) + 10, 30));
        p.restore();
        if (s.Stubble > 0) {
            // Drawn after restore() has lifted the clip, because these two lines cross the cropped
            // side, where StubbleTop may have removed the solid hair.
            p.setPen(QPen(SkinAt(race, int(Cx) - 20, 34), 1.2));
            p.drawLine(QPointF(Cx - Rx(race) + 4, 40), QPointF(Cx - Rx(race) + 12, 31));
            p.drawLine(QPointF(Cx - Rx(race) + 6, 43), QPointF(Cx - Rx(race) + 14, 34));
        }
    }
    return canvas.Finish();
}

}  // namespace art::photofit
