#pragma once
// The frame that both player editors share: a modal window without title bar
// (no caption, no control menu, no minimize or maximize button) and with a
// fixed single border, which the user cannot move or resize; it is centred
// on its owner when shown. Controls go on Client(), whose size is the
// client area, so their positions are client pixels.
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSize>

namespace editors {

class EditorDialog : public QDialog {
public:
    EditorDialog(QWidget* owner, QSize clientSize);

    QWidget* Client() const { return ClientArea; }

    // The fonts of the layouts: "MS Sans Serif" in points at 96 pixels per
    // inch, which the font substitutes map to a stand-in of the same
    // metrics. The standard dialog font is its 8.25-point regular.
    static QFont SansSerif(double points, bool bold);
    static QFont DialogFont() { return SansSerif(8.25, false); }

    // A drop-down list the user picks from and cannot type into.
    static QComboBox* NewList(QWidget* parent, const QString& name, QRect geometry);
    // A push button that is never a default button, so Enter presses it only
    // while it has the focus.
    static QPushButton* NewButton(QWidget* parent, const QString& name, QRect geometry, const char* caption,
                                  const QFont& font = DialogFont());
    // A caption drawn from the top left of its rectangle.
    static QLabel* NewLabel(QWidget* parent, const QString& name, QRect geometry, const char* caption);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Neither Enter nor Escape is bound to a button: Escape does nothing, and
    // Enter presses only a push button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Backtab follow the tab order, as on Windows: of the option
    // buttons of a group only the selected one is a stop (every one while
    // none is selected), and disabled or hidden controls are passed over.
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* ClientArea;
};

}  // namespace editors
