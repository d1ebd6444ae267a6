#include "art/main_background.h"

#include "art/mown_grass.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {

namespace {

// Client positions of the window's controls, turned into this picture's
// pixels.
constexpr int Left = 1;
constexpr int Top = 76;
const QRect TitleArea = QRect(29, 103, 329, 25).translated(-Left, -Top);
const QRect HelpArea = QRect(27, 256, 411, 198).translated(-Left, -Top);
constexpr int TreeLeft = 474 - Left;

// Deep pitch green, darker towards the foot, mown in broad stripes that are
// barely there so the white text on it stays crisp.
void DrawGrass(QPainter& painter)
{
    DrawMownGrass(painter, QRect(0, 0, MainBackgroundWidth, MainBackgroundHeight), QColor(22, 58, 40),
                  QColor(8, 26, 17), 96, 5);
}

// A quarter of the centre circle in the faintest chalk, in the corner by the
// tree, so the pitch is more than a colour.
void DrawMarkings(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 255, 255, 16), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(TreeLeft, MainBackgroundHeight + 10), 150, 150);
    painter.restore();
}

// A fine rule under the title, setting it off from the editing area.
void DrawTitleRule(QPainter& painter)
{
    const int y = TitleArea.bottom() + 9;
    QLinearGradient fade(TitleArea.left(), 0, HelpArea.right(), 0);
    fade.setColorAt(0.0, QColor(132, 186, 104));
    fade.setColorAt(1.0, QColor(132, 186, 104, 0));
    painter.fillRect(QRect(TitleArea.left() - 1, y, HelpArea.right() - TitleArea.left(), 2), fade);
}

// A thin shadow along the tree's left edge, so the tree reads as a panel
// laid on the pitch.
void DrawTreeShade(QPainter& painter)
{
    QLinearGradient shade(TreeLeft - 10, 0, TreeLeft, 0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 90));
    painter.fillRect(QRect(TreeLeft - 10, 0, 10, MainBackgroundHeight), shade);
}

}  // namespace

QImage MainBackground()
{
    QImage picture(MainBackgroundWidth, MainBackgroundHeight, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        DrawGrass(painter);
        DrawMarkings(painter);
        DrawTitleRule(painter);
        DrawTreeShade(painter);
    }
    return picture.convertToFormat(QImage::Format_RGB888);
}

}  // namespace art
