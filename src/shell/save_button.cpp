// The Save button on the toolbar strip and saving. The button's look follows
// the pointer: over while it is inside the button, normal elsewhere on the
// strip or over the background picture, pressed from a left press inside
// until the next move. Releasing the left button inside saves.
#include "shell/frm_main.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "platform/show_window.h"
#include "shell/frm_save.h"
#include "shell/program_windows.h"
#include "shell/save_report.h"

#include <QMouseEvent>

namespace shell {

void frmMain::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove(event->buttons(), event->modifiers(), float(event->position().x()), float(event->position().y()));
}

void frmMain::mousePressEvent(QMouseEvent* event)
{
    Form_MouseDown(event->button(), event->modifiers(), float(event->position().x()), float(event->position().y()));
}

void frmMain::mouseReleaseEvent(QMouseEvent* event)
{
    Form_MouseUp(event->button(), event->modifiers(), float(event->position().x()), float(event->position().y()));
}

void frmMain::HoverButton(DBButton& button, Qt::MouseButtons, float X, float Y)
{
    if (button.InRegion(X, Y) != 0)
        button.DrawOver();
    else
        button.DrawNormal();
}

void frmMain::Form_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers, float X, float Y)
{
    if (SaveButton)
        HoverButton(*SaveButton, Button, X, Y);
}

// The image lies at client (1, 76), wholly below the button: every move over
// it draws the normal look.
void frmMain::Backgrnd_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers, float X, float Y)
{
    if (SaveButton)
        HoverButton(*SaveButton, Button, X + 1, Y + 76);
}

void frmMain::Form_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, float X, float Y)
{
    if (SaveButton && Button == Qt::LeftButton && SaveButton->InRegion(X, Y) == 1)
        SaveButton->DrawPressed();
}

// Where the press began does not matter, and the button is not redrawn after
// the save.
void frmMain::Form_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, float X, float Y)
{
    if (SaveButton && Button == Qt::LeftButton && SaveButton->InRegion(X, Y) == 1)
        SaveAllFiles();
}

// The short pause before the save window goes: an empty count of 5,001
// rounds. Each round stores to a volatile, so the compiler keeps the loop;
// no event is handled meanwhile.
static void PauseBriefly()
{
    volatile int32_t round = 0;
    for (int32_t i = 0; i <= 5000; ++i)
        round = i;
    (void)round;
}

void frmMain::SaveAllFiles()
{
    CommitEdit();
    data::ProgressWidth = 0;
    frmSave& window = SaveWindow();
    platform::ShowNow(&window);
    window.SetBarWidth(data::ProgressWidth);
    // The players file first (it steps the bar itself every 4,000 players),
    // a step of 18, then the six other files with a step after each.
    data::SetProgressBar([&window](int16_t width) { window.SetBarWidth(width); });
    const std::vector<data::FileFailure> failures = data::SaveDataFiles();
    data::SetProgressBar({});
    PauseBriefly();
    window.hide();
    data::ProgressWidth = 0;
    // The files that were saved stay saved; the edits stay in memory, so the
    // user can save again.
    if (!failures.empty())
        ReportSaveFailures(this, failures);
}

}  // namespace shell
