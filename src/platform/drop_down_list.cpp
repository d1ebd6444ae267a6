#include "platform/drop_down_list.h"

#include <QWheelEvent>

namespace platform {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    // Tab and click give the focus; the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    setEditable(false);
}

void DropDownList::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();  // left to the window beneath, as if the list were not there
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace platform
