#pragma once
// A drop-down list as Windows has it: the user picks an item from the list
// that drops down, or steps through the items with the keys or the mouse
// wheel while the list has the focus. A wheel turned over a list that does
// not have the focus leaves the list alone (and does not give it the focus),
// so that a notch meant for something else changes no value.
#include <QComboBox>

namespace platform {

class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace platform
