// BackImages: eight stadium scenes behind the face, opaque, slightly out of
// focus as a portrait's background is.
#include "art/photofit/photofit_drawing.h"
#include "art/photofit/photofit_geometry.h"
#include "art/photofit/photofit_parts.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace art::photofit {

namespace {

// The recipe for one picture. The Scenes table fills it by position, so a field added or moved
// here must be matched in every row there.
struct Scene {
    QColor SkyTop;
    QColor SkyBottom;
    double StandTop;  // where the stand begins, 0 for a scene all crowd
    // With Trees set this is the foliage colour instead, and Crowd and Roof go unused.
    QColor Seats;
    double Crowd;  // share of the seats taken
    QColor Roof;   // the stand's roof edge; invalid for none
    QColor Board;  // advertising boards in front of the crowd
    QColor BoardText;
    QColor Pitch;
    bool Floodlights;
    bool Trees;
};

// Image n uses entry n - 1.
const std::array<Scene, 8> Scenes = {{
    {QColor(96, 150, 214), QColor(176, 206, 236), 22, QColor(178, 30, 36), 0.75, QColor(210, 210, 214),
     QColor(240, 240, 240), QColor(200, 20, 30), QColor(60, 140, 56), false, false},
    {QColor(8, 10, 30), QColor(30, 36, 70), 26, QColor(30, 60, 160), 0.85, QColor(60, 60, 70), QColor(20, 30, 120),
     QColor(250, 220, 40), QColor(40, 120, 50), true, false},
    {QColor(140, 146, 156), QColor(190, 194, 200), 20, QColor(30, 120, 60), 0.6, QColor(90, 96, 104),
     QColor(250, 200, 20), QColor(20, 20, 120), QColor(70, 130, 60), false, false},
    {QColor(220, 120, 60), QColor(250, 200, 120), 30, QColor(230, 190, 30), 0.7, QColor(40, 40, 44), QColor(30, 30, 30),
     QColor(240, 240, 240), QColor(74, 124, 50), false, false},
    {QColor(0, 0, 0), QColor(0, 0, 0), 0, QColor(120, 120, 130), 0.95, QColor(), QColor(200, 20, 30),
     QColor(255, 255, 255), QColor(56, 130, 56), false, false},
    {QColor(120, 170, 224), QColor(200, 220, 240), 34, QColor(230, 230, 232), 0.55, QColor(170, 40, 40),
     QColor(0, 90, 170), QColor(255, 255, 255), QColor(64, 146, 60), true, false},
    {QColor(150, 190, 230), QColor(220, 232, 240), 40, QColor(60, 100, 50), 0.0, QColor(), QColor(230, 230, 230),
     QColor(40, 110, 40), QColor(80, 156, 64), false, true},
    {QColor(54, 36, 80), QColor(170, 96, 110), 28, QColor(120, 26, 50), 0.8, QColor(30, 30, 36), QColor(250, 250, 250),
     QColor(120, 26, 50), QColor(46, 110, 52), true, false},
}};

// Shirts draw on all eight colours, but faces pick entries 0, 1 and 7 by index, so those three
// must stay skin tones if the list is reordered.
const std::array<QColor, 8> CrowdColours = {{
    QColor(230, 196, 170),
    QColor(150, 100, 70),
    QColor(210, 40, 40),
    QColor(240, 240, 240),
    QColor(40, 60, 150),
    QColor(250, 210, 40),
    QColor(30, 30, 30),
    QColor(200, 160, 120),
}};

void DrawCrowd(QPainter& p, const Scene& s, int image, double top, double bottom)
{
    // Rows of seats, with supporters as small blobs of face and shirt.
    for (int y = int(top); y < int(bottom); y += 3) {
        p.fillRect(QRectF(0, y, 122, 3), Mix(s.Seats, Qt::black, (y % 6) ? 0.15 : 0.0));
        // Each row starts one pixel off from its neighbour, so the supporters don't line up in
        // columns.
        for (int x = (y / 3) % 2; x < 122; x += 2) {
            // Noise01 is below 1, so a Crowd of 0.75 fills about three seats in four. It depends
            // only on image and position, which makes the crowd the same on every run.
            if (Noise01(image, x, y) >= s.Crowd)
                continue;
            // The 1000 and 2000 added to y give shirt and face their own noise, separate from the
            // draw that decided whether the seat is taken. Mixing in 35% of the seat colour keeps
            // the shirts from looking too bright.
            const QColor shirt = Mix(CrowdColours[Noise(image, x, y + 1000) % CrowdColours.size()], s.Seats, 0.35);
            // About half the faces get entry 0; the rest split one to two between entries 1 and 7.
            const QColor face =
                CrowdColours[Noise(image, x, y + 2000) % 2 == 0 ? 0 : (Noise(image, x, y) % 3 == 0 ? 1 : 7)];
            p.fillRect(QRectF(x, y, 2, 1), face);
            p.fillRect(QRectF(x, y + 1, 2, 2), shirt);
        }
    }
}

// A box blur of the given radius, for the out-of-focus look.
QImage Blurred(const QImage& in, int radius)
{
    // The result goes to a separate image because later pixels still need their neighbours'
    // unblurred values.
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Samples beyond the border repeat the edge pixel: at x = 0 with radius 2,
                    // offsets -2, -1 and 0 all read column 0. So n is the same everywhere, 25 for
                    // radius 2, and the edges don't darken.
                    const int sx = std::clamp(x + dx, 0, in.width() - 1);
                    const int sy = std::clamp(y + dy, 0, in.height() - 1);
                    const QRgb c = in.pixel(sx, sy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
            out.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    return out;
}

}  // namespace

QImage DrawBackground(int image)
{
    // Images count from 1; a number outside 1 to 8 falls back to the nearest scene.
    const Scene& s = Scenes[std::clamp(image, 1, 8) - 1];
    // The drawing below and in DrawCrowd uses a literal width of 122, and the pitch ends at 118,
    // so a change to BackgroundSize has to be carried into those numbers.
    QImage picture(BackgroundSize, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);

    const double boardTop = 88;
    const double pitchTop = 97;
    // The sky reaches its lower colour where the stand begins. The minimum of 1 keeps the gradient
    // from having zero length when StandTop is 0.
    QLinearGradient sky(QPointF(0, 0), QPointF(0, std::max(1.0, s.StandTop)));
    sky.setColorAt(0, s.SkyTop);
    sky.setColorAt(1, s.SkyBottom);
    p.fillRect(QRectF(0, 0, 122, boardTop), sky);

    if (s.Trees) {
        for (int i = 0; i < 9; ++i) {
            const double x = i * 15 + Noise01(image, i) * 8;
            const double r = 9 + Noise01(image, i, 1) * 6;
            p.setPen(Qt::NoPen);
            p.setBrush(Mix(s.Seats, Qt::black, Noise01(image, i, 2) * 0.4));
            p.drawEllipse(QPointF(x, s.StandTop + 12 - r * 0.4), r, r * 1.2);
        }
        // A solid darker hedge closes the gap between the crowns and the boards: with StandTop 40
        // it runs from 56 down to 88.
        p.fillRect(QRectF(0, s.StandTop + 16, 122, boardTop - s.StandTop - 16), Mix(s.Seats, Qt::black, 0.25));
        // A fence along the training pitch.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int x = 0; x < 122; x += 6)
            p.drawLine(QPointF(x + 0.5, boardTop - 14), QPointF(x + 0.5, boardTop));
        p.drawLine(QPointF(0, boardTop - 13.5), QPointF(122, boardTop - 13.5));
    } else {
        // The last row of seats can overrun boardTop: from StandTop 26 it starts at 86 and ends at
        // 89. The boards are painted later and cover the excess.
        DrawCrowd(p, s, image, s.StandTop, boardTop);
        // The roof goes over the finished crowd, so its shadow and posts fall across the top
        // seats.
        if (s.Roof.isValid() && s.StandTop > 0) {
            p.fillRect(QRectF(0, s.StandTop - 5, 122, 5), s.Roof);
            p.fillRect(QRectF(0, s.StandTop, 122, 2), Mix(s.Roof, Qt::black, 0.5));
            for (int x = 8; x < 122; x += 28)
                p.fillRect(QRectF(x, s.StandTop - 5, 2, 10), Mix(s.Roof, Qt::black, 0.3));
        }
    }
    if (s.Floodlights) {
        for (double x : {14.0, 104.0}) {
            // The mast stops four pixels above StandTop, just inside the roof edge, so it seems to
            // rise from behind the stand. StandTop has to exceed 8 for it to have any height.
            p.fillRect(QRectF(x - 1, 4, 2, s.StandTop - 8), QColor(70, 70, 76));
            p.fillRect(QRectF(x - 7, 1, 14, 6), QColor(60, 60, 66));
            for (int i = 0; i < 4; ++i) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 252, 220));
                p.drawEllipse(QPointF(x - 5 + i * 3.3, 4), 1.3, 1.3);
            }
        }
    }

    // Advertising boards: coloured panels with a row of letter-like blocks.
    p.fillRect(QRectF(0, boardTop, 122, pitchTop - boardTop), s.Board);
    // Skipping x % 40 below 8 drops the blocks at 3, 7, 43, 47, 83 and 87, which breaks the row
    // into separate words.
    for (int x = 3; x < 122; x += 4) {
        if (x % 40 < 8)
            continue;
        p.fillRect(QRectF(x, boardTop + 3, 2 + (Noise(image, x) % 2), 3), s.BoardText);
    }
    p.fillRect(QRectF(0, pitchTop - 1, 122, 1), Mix(s.Board, Qt::black, 0.5));
    // The pitch, mown in stripes.
    for (int y = int(pitchTop); y < 118; ++y)
        p.fillRect(QRectF(0, y, 122, 1), ((y - int(pitchTop)) / 6) % 2 ? s.Pitch : s.Pitch.lighter(112));
    p.fillRect(QRectF(0, pitchTop + 8, 122, 1), QColor(230, 236, 230));
    // The painter has to finish with the picture before the blur reads it.
    p.end();

    // Two passes give a smoother falloff than one box, and spread each pixel up to three pixels
    // away.
    QImage out = Blurred(Blurred(picture, 2), 1);
    // This comes last because averaging could itself produce the key colour, which would then
    // count as transparent.
    AvoidKeyColour(out);
    return out;
}

}  // namespace art::photofit
