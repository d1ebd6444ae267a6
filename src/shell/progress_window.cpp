/*
 * Draws a frameless window with a picture, two centred captions and a red bar that starts empty.
 * The derived windows pass their layout to the constructor and set their texts through SetCaption,
 * which fits each label to its text. SetBarWidth moves the bar on, and hiding the window empties
 * it.
 */
#include "shell/progress_window.h"

#include "art/built_in/built_in_pictures.h"
#include "shell/window_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace shell {
namespace {

QLabel* MessageLabel(QWidget* parent, const QFont& font, const QRect& box)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setGeometry(box);
    return label;
}

}  // namespace

ProgressWindow::ProgressWindow(const ProgressLayout& layout)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), Layout(layout), Picture(art::BuiltInSplashPicture())
{
    setFixedSize(layout.ClientArea);
    // Qt need not clear the background first, since paintEvent covers the exposed area with the
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Label = MessageLabel(this, WindowFont(QStringLiteral("Arial"), 21.75, true), layout.Label);
    Label1 = MessageLabel(this, WindowFont(QStringLiteral("Arial"), 14.25, true), layout.Label1);
    const QColor outline = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    Progressbar = new platform::FilledRectangle(QColor(255, 0, 0), outline, this);
    Progressbar->setObjectName(QStringLiteral("Progressbar"));
    // The layout's bar gives only position and height; the width starts at 0.
    Progressbar->setGeometry(layout.Progressbar.left(), layout.Progressbar.top(), 0, layout.Progressbar.height());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ProgressWindow::SetBarWidth(int16_t width)
{
    Progressbar->SetWidthNow(width);
}

void ProgressWindow::SetCaption(QLabel* label, const QRect& designBox, const QString& text)
{
    label->setText(text);
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(text);
    // A text 200 pixels wide in a box at x 19, width 467, starts at 19 + 133 = 152. A wider text
    // gives a negative half and spills over both sides evenly. The height comes from the font, not
    // the box.
    label->setGeometry(designBox.left() + (designBox.width() - width) / 2, designBox.top(), width, metrics.height());
}

// ProgressWidth is 0 whenever a progress window is hidden (after a save): the
// bar goes with it, so that the window shows again with an empty bar, never
// with the last save's full one.
void ProgressWindow::hideEvent(QHideEvent* event)
{
    Progressbar->resize(0, Progressbar->height());
    QWidget::hideEvent(event);
}

void ProgressWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Source and target are the same rectangle, so the picture is unscaled and only the exposed
    // part is drawn.
    painter.drawImage(event->rect(), Picture, event->rect());
}

}  // namespace shell
