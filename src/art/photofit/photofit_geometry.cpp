#include "art/photofit/photofit_geometry.h"

#include "art/photofit/photofit_look.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace art::photofit {

namespace {

struct ChinShape {
    double AngleY;      // where the jaw turns towards the chin
    double AngleWidth;  // half-width there, as a share of the skull's at JoinY
    double BottomY;     // lowest point of the chin
    double ChinWidth;   // half-width of the chin's front
    double Squareness;  // 0 a round chin, 1 a flat one
};

const std::array<ChinShape, ChinCount> Chins = {{
    {88, 0.88, 103, 9, 0.3},   // average
    {93, 0.96, 103, 14, 0.9},  // square
    {85, 0.83, 104, 4, 0.0},   // pointed
    {91, 0.93, 102, 12, 0.1},  // round and soft
    {90, 0.82, 106, 8, 0.4},   // long and narrow
    {92, 0.95, 103, 12, 0.8},  // square with a cleft
    {91, 0.97, 100, 13, 0.5},  // short and wide
    {88, 0.87, 103, 9, 0.2},   // dimpled
    {96, 1.00, 104, 15, 0.8},  // heavy jaw
    {83, 0.85, 103, 6, 0.1},   // slim, tapering
    {93, 0.96, 103, 13, 0.4},  // fleshy, with a second chin
    {87, 0.86, 105, 10, 0.6},  // jutting
}};

const ChinShape& ShapeOf(int chin)
{
    return Chins[std::clamp(chin, 0, ChinCount - 1)];
}

// One side of the jaw from JawTopY down to the chin's front corner, as
// points (x measured as the distance from Cx).
QPainterPath SideOfJaw(int race, const ChinShape& s, double sign)
{
    QPainterPath side;
    side.moveTo(Cx + sign * SkullHalfWidth(race, JawTopY), JawTopY);
    for (double y = JawTopY + 1; y <= JoinY; y += 1)
        side.lineTo(Cx + sign * SkullHalfWidth(race, y), y);
    const double w = SkullHalfWidth(race, JoinY);
    const double slope = (SkullHalfWidth(race, JoinY) - SkullHalfWidth(race, JoinY - 1));
    const double aw = w * s.AngleWidth;
    // Leave the join along the skull's own slope, so there is no kink.
    const double c1y = JoinY + (s.AngleY - JoinY) * 0.5;
    side.cubicTo(Cx + sign * (w - slope * (c1y - JoinY)), c1y, Cx + sign * aw, s.AngleY - (s.AngleY - JoinY) * 0.25,
                 Cx + sign * aw, s.AngleY);
    side.cubicTo(Cx + sign * aw, s.AngleY + (s.BottomY - s.AngleY) * 0.45,
                 Cx + sign * (s.ChinWidth + (aw - s.ChinWidth) * (0.35 - 0.3 * s.Squareness)),
                 s.BottomY - 1.5 * s.Squareness, Cx + sign * s.ChinWidth, s.BottomY - 1 + s.Squareness * 0.5);
    return side;
}

}  // namespace

double SkullRx(int race)
{
    return LookOf(race).HeadRx;
}

double SkullHalfWidth(int race, double y)
{
    const double t = (y - SkullCy) / SkullRy;
    if (t <= -1 || t >= 1)
        return 0;
    return SkullRx(race) * std::sqrt(1 - t * t);
}

QPainterPath SkullPath(int race)
{
    QPainterPath path;
    const double rx = SkullRx(race);
    path.addEllipse(QPointF(Cx, SkullCy), rx, SkullRy);
    return path;
}

double ChinBottomY(int chin)
{
    return ShapeOf(chin).BottomY;
}

QPainterPath JawOutline(int race, int chin)
{
    const ChinShape& s = ShapeOf(chin);
    const QPainterPath left = SideOfJaw(race, s, -1);
    const QPainterPath right = SideOfJaw(race, s, +1).toReversed();
    QPainterPath outline = left;
    // Across the front of the chin: a flat chin runs straight, a round one
    // dips through the middle.
    const double endY = s.BottomY - 1 + s.Squareness * 0.5;
    outline.cubicTo(Cx - s.ChinWidth * 0.5, s.BottomY + 0.2, Cx + s.ChinWidth * 0.5, s.BottomY + 0.2, Cx + s.ChinWidth,
                    endY);
    outline.connectPath(right);
    return outline;
}

QPainterPath JawPath(int race, int chin)
{
    QPainterPath path = JawOutline(race, chin);
    path.closeSubpath();
    return path;
}

bool InsideEveryJaw(int race, int x, int y)
{
    // One mask per race, built once: a pixel counts when its centre lies in
    // every chin's region.
    static std::once_flag once;
    static std::array<QImage, RaceCount> masks;
    std::call_once(once, [] {
        for (int r = 0; r < RaceCount; ++r) {
            QImage mask(130, 128, QImage::Format_Grayscale8);
            mask.fill(255);
            for (int c = 0; c < ChinCount; ++c) {
                // Without antialiasing a pixel is filled when its centre is inside.
                QImage jaw(mask.size(), QImage::Format_Grayscale8);
                jaw.fill(0);
                QPainter p(&jaw);
                p.fillPath(JawPath(r, c), Qt::white);
                p.end();
                for (int py = 0; py < mask.height(); ++py)
                    for (int px = 0; px < mask.width(); ++px)
                        if (jaw.constScanLine(py)[px] == 0)
                            mask.scanLine(py)[px] = 0;
            }
            masks[r] = mask;
        }
    });
    const QImage& mask = masks[std::clamp(race, 0, RaceCount - 1)];
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return false;
    return mask.constScanLine(y)[x] != 0;
}

QRadialGradient SkinGradient(int race)
{
    const RaceLook& look = LookOf(race);
    QRadialGradient g(QPointF(Cx - 7, 42), 52, QPointF(Cx - 9, 38));
    g.setColorAt(0.0, look.SkinLight);
    g.setColorAt(0.45, look.Skin);
    g.setColorAt(0.85, look.SkinShade);
    g.setColorAt(1.0, look.SkinShade);
    return g;
}

}  // namespace art::photofit
