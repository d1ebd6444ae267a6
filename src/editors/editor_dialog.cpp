/*
 * Gives the editor windows a common base: a modal, frameless dialog of fixed size that draws its
 * own border, centres itself on its owner and handles Enter, Escape and Tab itself. Controls come
 * from the New... helpers, which place them at fixed pixel positions under the parent they are
 * given. The key handling relies on those buttons never being default buttons.
 */
#include "editors/editor_dialog.h"

#include "art/fonts.h"
#include "platform/drop_down_list.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace editors {

namespace {

// The fixed single border: one pixel of the window frame colour all round.
constexpr int BorderWidth = 1;

}  // namespace

EditorDialog::EditorDialog(QWidget* owner, QSize clientSize)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), ClientArea(new QWidget(this))
{
    art::InstallFontSubstitutes();
    setModal(true);
    setFont(DialogFont());
    ClientArea->setGeometry(BorderWidth, BorderWidth, clientSize.width(), clientSize.height());
    // The border lies outside the client area: a 300 by 200 client gives a 302 by 202 dialog.
    setFixedSize(clientSize + QSize(2 * BorderWidth, 2 * BorderWidth));
}

// For example, 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels.
QFont EditorDialog::SansSerif(double points, bool bold)
{
    // Sized in pixels at the 96 pixels per inch the layouts were drawn at,
    // so the texts fill the same pixels on every screen.
    return art::PictureFont(QStringLiteral("MS Sans Serif"), int(std::lround(points * 96.0 / 72.0)), bold);
}

void EditorDialog::showEvent(QShowEvent* event)
{
    if (QWidget* owner = parentWidget()) {
        // Centres on the owner's top-level window, frame included: an owner at x 100, 800 wide,
        // puts a 300 wide dialog at 350. Without an owner the position is left alone.
        const QRect ownerFrame = owner->window()->frameGeometry();
        move(ownerFrame.x() + (ownerFrame.width() - width()) / 2,
             ownerFrame.y() + (ownerFrame.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

void EditorDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // without the -1 they would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EditorDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // As on Windows, Enter presses the push button that has the focus;
        // anywhere else it does nothing.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    // Swallowed here because QDialog would reject the dialog on Escape.
    case Qt::Key_Escape: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

bool EditorDialog::focusNextPrevChild(bool next)
{
    const auto isStop = [this](QWidget* w) {
        if (!isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled())
            return false;
        if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable()) {
            const QButtonGroup* group = option->group();
            // A checked exclusive group is a single Tab stop, its checked button; while none is
            // checked, each of its buttons stays a stop.
            if (group && group->exclusive() && group->checkedButton() && !option->isChecked())
                return false;
        }
        return true;
    };
    QWidget* start = focusWidget() ? focusWidget() : this;
    QWidget* w = start;
    // The focus chain is a ring, so the walk ends back at its start. The start is tested last,
    // which lets a lone stop keep the focus; false means no stop was found.
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (isStop(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != start);
    return false;
}

QComboBox* EditorDialog::NewList(QWidget* parent, const QString& name, QRect geometry)
{
    // Changed only by a pick from the list or while it has the focus.
    auto* list = new platform::DropDownList(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    return list;
}

QPushButton* EditorDialog::NewButton(QWidget* parent, const QString& name, QRect geometry, const char* caption,
                                     const QFont& font)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // Buttons inside a QDialog are auto-default unless told otherwise, and Enter should press just
    // the focused one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel* EditorDialog::NewLabel(QWidget* parent, const QString& name, QRect geometry, const char* caption)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace editors
