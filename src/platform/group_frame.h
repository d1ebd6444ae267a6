#pragma once
// A frame as Windows draws a group box: an etched rectangle whose top line
// runs through the middle of the caption, interrupted where the caption
// stands near its left end. The caption thus sits on the frame's top edge,
// and controls placed below the caption's height stay clear of every line.
#include <QGroupBox>

namespace platform {

class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& caption, QWidget* parent = nullptr);

    // Where the caption stands and the row of the top line, in the frame's
    // own pixels.
    QRect CaptionRect() const;
    int TopLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
