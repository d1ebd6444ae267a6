// The windows' fixed layouts: every control's place, size and font, the
// colours that the layouts name, the frames, and the texts of the first
// state.
#include "shell_fixture.h"

#include "shell/frm_main.h"
#include "shell/frm_save.h"
#include "shell/frm_splash.h"
#include "shell/program_windows.h"
#include "shell/texts.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

using namespace shell_test;

// Holds the windows to fixed tables of expected values, so any shift of a control, font or colour
// shows up. The main window's controls are rows of this struct, which ExpectLayout compares one by
// one with the live widgets. The splash and save windows have labels that shrink to their texts,
// so their test works out the expected place from the designed box and the font's metrics.
struct Control {
    const char* Name;
    QWidget* Widget;
    QRect Box;
    const char* Family;  // as the font resolves
    int PixelSize;       // the point size at 96 pixels per inch
    bool Bold;
};

// Uses EXPECT throughout and adds the control's name to each message, so one run reports every
// control that differs.
void ExpectLayout(const std::vector<Control>& controls)
{
    for (const Control& c : controls) {
        EXPECT_EQ(c.Widget->geometry(), c.Box) << c.Name;
        // A null Family means that only the box is checked, as for the background picture, which
        // has no text.
        if (!c.Family)
            continue;
        // QFontInfo describes the font that was actually found, not the one asked for, so a
        // missing font that Qt replaces by another fails here.
        const QFontInfo font(c.Widget->font());
        EXPECT_EQ(font.family(), c.Family) << c.Name;
        // At 96 pixels per inch a point is 96/72 of a pixel, so 12 points give 16 pixels.
        EXPECT_EQ(font.pixelSize(), c.PixelSize) << c.Name;
        EXPECT_EQ(font.bold(), c.Bold) << c.Name;
    }
}

TEST(Layout, MainWindowControlsAsDesigned)
{
    ProgramFolder folder;
    World world;
    shell::frmMain& main = ShowMainWindow();
    EXPECT_EQ(main.size(), QSize(700, 480));
    // Equal minimum and maximum sizes are what fixes the window's size.
    EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "the user cannot resize it";
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(main.windowIcon().isNull());
    // Boxes are in the window's coordinates as x, y, width and height. The two buttons touch: the
    // first starts at 203 and is 17 high, so the second starts at 220.
    ExpectLayout({
        {"Backgrnd", main.Backgrnd, QRect(1, 76, 705, 405), nullptr, 0, false},
        {"Title", main.Title, QRect(29, 103, 329, 25), "Liberation Sans Narrow", 21, true},
        {"NameLabel", main.NameLabel, QRect(24, 160, 420, 25), "Liberation Sans Narrow", 15, true},
        {"InitialEdit", main.InitialEdit, QRect(24, 208, 25, 25), "Liberation Sans", 16, true},
        {"NameEdit", main.NameEdit, QRect(51, 208, 326, 25), "Liberation Sans", 16, true},
        {"CmdFaceEditor", main.CmdFaceEditor, QRect(382, 203, 64, 17), "Liberation Sans", 11, false},
        {"CmdStatsEditor", main.CmdStatsEditor, QRect(382, 220, 64, 17), "Liberation Sans", 11, false},
        {"HelpLabel", main.HelpLabel, QRect(27, 256, 411, 198), "Liberation Sans Narrow", 15, true},
        {"TreeView1", main.TreeView1, QRect(474, 75, 225, 406), "Liberation Sans", 11, true},
        {"Label1", main.Label1, QRect(656, 48, 41, 25), "Liberation Sans", 19, false},
    });
    EXPECT_EQ(main.Backgrnd->Picture().size(), QSize(705, 405)) << "the bitmap's own size";

    // The first state: texts, what is hidden and disabled, the colours.
    EXPECT_EQ(main.windowTitle(), "Data Editor");
    EXPECT_EQ(main.Title->text(), "BRV2000 Data Editor");
    EXPECT_EQ(main.NameLabel->text(), "Select the data you want to change by using the tree.");
    // The length stands for the long help text, so any edit that adds or removes characters has to
    // change this number too.
    EXPECT_EQ(main.HelpLabel->text().size(), 526);
    EXPECT_TRUE(main.HelpLabel->wordWrap());
    EXPECT_EQ(main.Label1->text(), "v1.2");
    EXPECT_FALSE(main.InitialEdit->isVisible());
    EXPECT_EQ(main.InitialEdit->MaxLength(), 1);
    EXPECT_FALSE(main.NameEdit->isEnabled());
    EXPECT_TRUE(main.NameEdit->text().isEmpty());
    EXPECT_FALSE(main.CmdFaceEditor->isVisible());
    EXPECT_FALSE(main.CmdStatsEditor->isVisible());
    EXPECT_EQ(main.CmdFaceEditor->text(), "Edit Face");
    EXPECT_EQ(main.CmdStatsEditor->text(), "Edit Stats");
    for (QLabel* label : {main.Title, main.NameLabel, main.HelpLabel})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // A palette keeps separate colours for each state. The box starts out disabled, so its black
    // background is checked for that state as well as for the active one.
    EXPECT_EQ(main.NameEdit->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(main.NameEdit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(main.NameEdit->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::black));
    EXPECT_FALSE(main.NameEdit->hasFrame());
    // The tree has the focus at the start, so the keyboard works on it without a click.
    EXPECT_EQ(QApplication::focusWidget(), main.TreeView1) << "first in the tab order";

    // Backgrnd lies beneath everything, the tree above the labels.
    const QObjectList& layers = main.children();
    EXPECT_LT(layers.indexOf(main.Backgrnd), layers.indexOf(main.Title));
    EXPECT_LT(layers.indexOf(main.HelpLabel), layers.indexOf(main.NameEdit));
    EXPECT_LT(layers.indexOf(main.Label1), layers.indexOf(main.TreeView1));
}

TEST(Layout, ProgressWindowsAsDesigned)
{
    ProgramFolder folder;
    // The texts are prepared before the windows that show them are created.
    shell::InitTexts();
    shell::frmSplash& splash = shell::LoadSplashWindow();
    shell::frmSave& save = shell::SaveWindow();
    EXPECT_EQ(splash.size(), QSize(499, 373));
    EXPECT_EQ(save.size(), QSize(500, 374));
    // Both windows share these rules. The casts are needed because the list has to have a single
    // element type.
    for (QWidget* window : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&save)}) {
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
        // Qt's window types share bits, so the whole type field is masked out and compared.
        // Testing for single bits would accept other types too.
        EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen) << "not in the taskbar";
        EXPECT_TRUE(window->windowTitle().isEmpty());
    }
    EXPECT_EQ(splash.Label->text(), "Data Editor");
    EXPECT_EQ(splash.Label1->text(), QString::fromUtf8("Initialising data… Please wait…"));
    EXPECT_EQ(save.Label1->text(), QString::fromUtf8("Creating new data files… Please wait…"));

    // Sized to their texts about the centre of the designed boxes.
    struct Line {
        QLabel* Label;
        // The box as drawn in the design. The label keeps its top and its horizontal centre but
        // not its width; the height is not compared.
        QRect Design;
        int PixelSize;
    };
    const Line lines[] = {
        {splash.Label, QRect(18, 84, 467, 34), 29},
        {splash.Label1, QRect(12, 180, 467, 22), 19},
        {save.Label, QRect(19, 84, 467, 34), 29},
        {save.Label1, QRect(17, 179, 467, 22), 19},
    };
    for (const Line& l : lines) {
        const QFontMetrics metrics(l.Label->font());
        // The label is exactly as wide as its text in its own font, so the expected width is
        // measured rather than written down.
        EXPECT_EQ(l.Label->width(), metrics.horizontalAdvance(l.Label->text())) << l.Label->text().toStdString();
        // Centres are whole numbers, so halving an odd width can move one by a pixel. The first
        // design box runs from 18 to 484 and has its centre at 251.
        EXPECT_LE(std::abs(l.Label->geometry().center().x() - l.Design.center().x()), 1);
        EXPECT_EQ(l.Label->y(), l.Design.y());
        EXPECT_EQ(QFontInfo(l.Label->font()).family(), "Liberation Sans");
        EXPECT_EQ(QFontInfo(l.Label->font()).pixelSize(), l.PixelSize);
        EXPECT_TRUE(QFontInfo(l.Label->font()).bold());
        EXPECT_EQ(l.Label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // Both bars start with a width of 0, which is an empty bar at its designed place.
    EXPECT_EQ(splash.Progressbar->geometry(), QRect(81, 206, 0, 27));
    EXPECT_EQ(save.Progressbar->geometry(), QRect(82, 206, 0, 26));
}

}  // namespace
