#include "platform/group_frame.h"

#include <QPainter>
#include <QStyle>

namespace platform {

namespace {

// The caption starts this far in from the frame's left edge, and the line
// stops this far short of the caption on either side.
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 2;

}  // namespace

GroupFrame::GroupFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
}

QRect GroupFrame::CaptionRect() const
{
    const QFontMetrics metrics(font());
    return {CaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height()};
}

int GroupFrame::TopLine() const
{
    return QFontMetrics(font()).height() / 2;
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box(0, TopLine(), width(), height() - TopLine());
    // Etched: the shadow line, then the light line one pixel below and to
    // the right of it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, -1, -1));

    const QRect caption = CaptionRect();
    if (caption.width() > 0) {
        painter.fillRect(caption.adjusted(-CaptionGap, 0, CaptionGap, 0), palette().color(QPalette::Window));
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
}

}  // namespace platform
