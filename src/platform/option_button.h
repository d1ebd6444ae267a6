#pragma once
// An option button (radio button) whose whole rectangle takes the click, as
// on Windows, not only its circle and caption.
#include <QRadioButton>

namespace platform {

class OptionButton : public QRadioButton {
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace platform
