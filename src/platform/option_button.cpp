/*
 * Widens the button's hit test to its full rectangle and leaves everything else to QRadioButton.
 */
#include "platform/option_button.h"

namespace platform {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

}  // namespace platform
