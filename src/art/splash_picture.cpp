/*
 * Paints the splash picture from top to bottom: a mown heading with the lettering, a light panel
 * with a faint motif and the bar's box, and a pitch in perspective. SplashPicture runs the helpers
 * on one painter, and later ones paint over earlier ones. The vertical layout hangs on BandHeight
 * and PitchTop, but several positions, such as the baseline, the motif's height and the ball's
 * place, are plain numbers that do not follow when those constants change.
 */
#include "art/splash_picture.h"

#include "art/fonts.h"
#include "art/football.h"
#include "art/mown_grass.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

constexpr int BandHeight = 68;  // the green heading
constexpr int PitchTop = 248;   // where the pitch begins
constexpr int Centre = SplashWidth / 2;

const QColor Chalk(246, 250, 240);
const QColor Rule(132, 186, 104);

// The light, quiet middle that the windows' black texts lie on.
void DrawPanel(QPainter& painter)
{
    QLinearGradient light(0, BandHeight, 0, PitchTop);
    light.setColorAt(0.0, QColor(250, 251, 246));
    light.setColorAt(1.0, QColor(224, 232, 220));
    painter.fillRect(0, BandHeight, SplashWidth, PitchTop - BandHeight, light);
}

// Dark green heading, mown in stripes, with the lettering and a ball.
void DrawHeading(QPainter& painter)
{
    DrawMownGrass(painter, QRect(0, 0, SplashWidth, BandHeight), QColor(40, 92, 58), QColor(16, 52, 30), 50, 10);
    // These two fills take rows 68 to 70, which belong to the panel, so DrawPanel has to run
    // before DrawHeading.
    painter.fillRect(0, BandHeight, SplashWidth, 2, Rule);
    painter.fillRect(0, BandHeight + 2, SplashWidth, 1, QColor(18, 48, 28));

    const QFont font = PictureFont(QStringLiteral("Arial"), 46, true, true);
    const QString text = QStringLiteral("BRV2000");
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    const int ballRadius = 20;
    const int gap = 14;
    // Ball, gap and text are centred as one group. With a text 200 wide the group is 40 + 14 + 200
    // = 254, so left is 250 - 127 = 123 and the text starts at 177.
    const int left = Centre - (2 * ballRadius + gap + textWidth) / 2;
    const int baseline = 51;

    QPainterPath path;
    // addText places the text by its baseline. As a path, the same outline can be filled twice,
    // first as a shadow and then as the chalk face.
    path.addText(left + 2 * ballRadius + gap, baseline, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(6, 22, 12, 200));
    painter.drawPath(path.translated(3, 3));
    painter.setBrush(Chalk);
    painter.drawPath(path);
    painter.restore();

    DrawFootball(painter, QPointF(left + ballRadius, baseline - 16), ballRadius, 20);
}

// A halfway line with its circle in the faintest green, between the title and
// the message, so the middle is not bare.
void DrawMotif(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // On the half pixel, the 1-pixel line fills row 148 alone.
    const qreal y = 148.5;
    QLinearGradient fade(40, 0, SplashWidth - 40, 0);
    fade.setColorAt(0.0, QColor(150, 190, 140, 0));
    fade.setColorAt(0.3, QColor(150, 190, 140, 160));
    fade.setColorAt(0.7, QColor(150, 190, 140, 160));
    fade.setColorAt(1.0, QColor(150, 190, 140, 0));
    // One gradient serves both halves of the line: it is clear at x 40 and 460 and strongest from
    // 166 to 334. The halves stop 18 from the centre, the circle's radius, so the circle stays
    // open.
    painter.setPen(QPen(QBrush(fade), 1));
    painter.drawLine(QPointF(40, y), QPointF(Centre - 18, y));
    painter.drawLine(QPointF(Centre + 18, y), QPointF(SplashWidth - 40, y));
    painter.setPen(QPen(QColor(150, 190, 140, 160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(Centre, y), 18, 18);
    painter.setBrush(QColor(150, 190, 140, 160));
    painter.drawEllipse(QPointF(Centre, y), 2, 2);
    painter.restore();
}

// A sunken edge round the bar's box; the box itself is solid black.
void DrawBarBox(QPainter& painter)
{
    // The edge lies one pixel outside the box, on x 79 and 412 and y 203 and 234, so the black
    // fill does not touch it. The white lines come second and take the two corners they share with
    // the grey ones.
    const QRect outer = SplashBarBox.adjusted(-1, -1, 1, 1);
    painter.setPen(QColor(140, 152, 138));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    painter.fillRect(SplashBarBox, Qt::black);
}

// The pitch seen from the stand: stripes that widen towards us, the far
// touchline, the halfway line and the centre circle, a ball in front.
void DrawPitch(QPainter& painter)
{
    const int depth = SplashHeight - PitchTop;
    painter.fillRect(0, PitchTop, SplashWidth, depth, QColor(56, 124, 60));
    constexpr int Stripes = 7;
    for (int k = 0; k < Stripes; ++k) {
        // The power makes stripes grow towards the viewer: with a depth of 127 the first ends
        // after 9 rows, the second after 23, and the last takes 24 rows. A fraction of 1 gives the
        // full depth, and neighbours compute their shared edge from the same fraction, so no gap
        // opens between them.
        const auto at = [depth](double f) { return PitchTop + int(std::lround(depth * std::pow(f, 1.35))); };
        const int top = at(double(k) / Stripes);
        const int bottom = at(double(k + 1) / Stripes);
        if (k % 2 == 1)
            painter.fillRect(0, top, SplashWidth, bottom - top, QColor(68, 140, 70));
    }
    // Depth: the far side is hazier.
    QLinearGradient haze(0, PitchTop, 0, PitchTop + 50);
    haze.setColorAt(0.0, QColor(200, 225, 200, 90));
    haze.setColorAt(1.0, QColor(200, 225, 200, 0));
    painter.fillRect(0, PitchTop, SplashWidth, 50, haze);
    // Drawn after the haze, which would otherwise lighten this dark edge.
    painter.fillRect(0, PitchTop, SplashWidth, 1, QColor(26, 70, 36));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const qreal touchline = PitchTop + 9.5;
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.drawLine(QPointF(0, touchline), QPointF(SplashWidth, touchline));
    const QPointF spot(Centre, 318);
    QPainterPath halfway;
    // A pen has a single width, so the line is a filled shape that widens from 1.6 at the
    // touchline to 4.4 at the bottom edge.
    halfway.moveTo(Centre - 0.8, touchline);
    halfway.lineTo(Centre + 0.8, touchline);
    halfway.lineTo(Centre + 2.2, SplashHeight);
    halfway.lineTo(Centre - 2.2, SplashHeight);
    halfway.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawPath(halfway);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 215), 2.2));
    painter.drawEllipse(spot, 120, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(spot, 4, 1.6);

    const QPointF ball(404, 322);
    const qreal radius = 30;
    // The gradient's radius equals the ellipse's half width, 33, so the shadow fades out fully at
    // its left and right ends. It is painted before the ball, which covers part of it.
    QRadialGradient shadow(ball + QPointF(8, radius - 2), radius * 1.1);
    shadow.setColorAt(0.0, QColor(0, 20, 0, 130));
    shadow.setColorAt(1.0, QColor(0, 20, 0, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(ball + QPointF(8, radius - 2), radius * 1.1, radius * 0.35);
    painter.restore();
    DrawFootball(painter, ball, radius, -10);
}

}  // namespace

QImage SplashPicture()
{
    // A new QImage has undefined pixels, so heading, panel and pitch together must cover rows 0 to
    // 374.
    QImage picture(SplashWidth, SplashHeight, QImage::Format_RGB32);
    {
        // The block ends the painter before the picture is converted. Both formats hold 8 bits a
        // colour, so the conversion loses nothing.
        QPainter painter(&picture);
        DrawPanel(painter);
        DrawHeading(painter);
        DrawMotif(painter);
        DrawBarBox(painter);
        DrawPitch(painter);
    }
    return picture.convertToFormat(QImage::Format_RGB888);
}

}  // namespace art
