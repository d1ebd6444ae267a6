// The face editor's window: frame, controls, fonts, the frames as drawn, tab
// order and focus.
#include "editor_test_support.h"
#include "face_editor_probe.h"

#include "data/shared_values.h"
#include "editors/player_editors.h"
#include "platform/group_frame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using editors::frmPlayerFaceEditor;
using namespace editors_test;

namespace {

// Compares the face editor's window with fixed expectations in three ways: widget properties
// against a table, frame lines found in the rendered pixels, and the focus order walked both
// through Qt's chain and with real key presses. The fixture gives every test the same black,
// short-haired face and writes no photofit tree, so nothing here depends on the hair or beard
// bitmaps. The table test reads a dialog that is not shown; the drawing test needs it exposed, and
// the focus test needs it active, before they look at it.
struct Control {
    const char* Name;
    const char* Parent;  // "" for the client area
    QRect Geometry;      // height 0: only left, top and width are fixed
    // nullptr leaves the caption unchecked, as for the photo and the lists.
    const char* Caption;
    // A 0 is expected at 11 pixels, the same as 8.25 points: 8.25 * 96 / 72 = 11, while 9.75 * 96
    // / 72 = 13.
    double Points;  // 0: the standard dialog font
    bool Bold;
};

// Positions are relative to the parent named in the row. HairLength0 at (8, 16) in Frame1 is at
// (264, 21) in the client area, whereas HairColour0 is a child of the client area itself and has
// its full position, (264, 85), although it lies inside Frame2.
const Control Controls[] = {
    {"Label1", "", {8, 5, 41, 17}, "Hair", 9.75, true},
    {"Label2", "", {8, 29, 41, 17}, "Eyes", 9.75, true},
    {"Label6", "", {8, 53, 41, 17}, "Nose", 9.75, true},
    {"Label5", "", {8, 77, 41, 17}, "Mouth", 9.75, true},
    {"Label4", "", {8, 101, 41, 17}, "Chin", 9.75, true},
    {"Label3", "", {8, 125, 41, 17}, "Beard", 9.75, true},
    {"AppButton0", "", {56, 5, 25, 21}, "<", 9.75, true},
    {"AppButton1", "", {224, 5, 25, 21}, ">", 9.75, true},
    {"AppButton2", "", {56, 29, 25, 21}, "<", 9.75, true},
    {"AppButton3", "", {224, 29, 25, 21}, ">", 9.75, true},
    {"AppButton4", "", {56, 53, 25, 21}, "<", 9.75, true},
    {"AppButton5", "", {224, 53, 25, 21}, ">", 9.75, true},
    {"AppButton6", "", {56, 77, 25, 21}, "<", 9.75, true},
    {"AppButton7", "", {224, 77, 25, 21}, ">", 9.75, true},
    {"AppButton8", "", {56, 101, 25, 21}, "<", 9.75, true},
    {"AppButton9", "", {224, 101, 25, 21}, ">", 9.75, true},
    {"AppButton10", "", {56, 125, 25, 21}, "<", 9.75, true},
    {"AppButton11", "", {224, 125, 25, 21}, ">", 9.75, true},
    {"Photo", "", {89, 13, 130, 128}, nullptr, 0, false},
    {"BackCombo", "", {8, 149, 113, 0}, nullptr, 0, false},
    {"RaceCombo", "", {129, 149, 121, 0}, nullptr, 0, false},
    {"Frame1", "", {256, 5, 169, 57}, "Hair Length", 8.25, true},
    {"HairLength0", "Frame1", {8, 16, 145, 17}, "Short Hair", 0, false},
    {"HairLength1", "Frame1", {8, 32, 137, 17}, "Long Hair", 0, false},
    {"Frame2", "", {256, 69, 169, 102}, "Hair Colour", 8.25, true},
    {"HairColour0", "", {264, 85, 81, 17}, "Black", 0, false},
    {"HairColour1", "", {264, 101, 121, 17}, "Grey", 0, false},
    {"HairColour2", "", {264, 117, 137, 17}, "Brown", 0, false},
    {"HairColour3", "", {264, 133, 121, 17}, "Red", 0, false},
    {"HairColour4", "", {264, 149, 137, 17}, "Blonde", 0, false},
    {"CmdCancel", "", {6, 175, 207, 24}, "Cancel", 0, false},
    {"CmdOK", "", {222, 175, 201, 24}, "OK", 0, false},
};

// QAbstractButton covers push buttons and radio buttons alike. A widget of any other kind gives an
// empty text, so a table row for one should have nullptr as its caption.
QString CaptionOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    return {};
}

class FaceEditorLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        data::Player player = SamplePlayer();
        // Replaces the sample's brown. The tab order test relies on black and short hair being the
        // selected options when the dialog opens.
        player.HairColourIndex = 0;  // black, short style 4
        SetPlayers({player});
        editors::SelectedPlayer = 1;
        data::GraphicsPath = "/nonexistent/brv-graphics/";
    }
};

TEST_F(FaceEditorLayoutTest, ControlsSitWhereTheLayoutPutsThem)
{
    frmPlayerFaceEditor dialog(nullptr);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.Client()->size(), QSize(432, 205));
    // The window is 2 pixels larger than its client area in each direction: 432 + 2 and 205 + 2.
    EXPECT_EQ(dialog.size(), QSize(434, 207));

    for (const Control& c : Controls) {
        SCOPED_TRACE(c.Name);
        auto* w = dialog.findChild<QWidget*>(QLatin1String(c.Name));
        ASSERT_NE(w, nullptr);
        // An empty parent name stands for the client widget, not for the dialog, which is one
        // level further up.
        QWidget* parent = *c.Parent ? dialog.findChild<QWidget*>(QLatin1String(c.Parent)) : dialog.Client();
        EXPECT_EQ(w->parentWidget(), parent);
        // The two lists have height 0 in the table, so their actual height is left open and only
        // the corner and the width are compared.
        if (c.Geometry.height() > 0) {
            EXPECT_EQ(w->geometry(), c.Geometry);
        } else {
            EXPECT_EQ(w->pos(), c.Geometry.topLeft());
            EXPECT_EQ(w->width(), c.Geometry.width());
        }
        if (c.Caption) {
            EXPECT_EQ(CaptionOf(w).toStdString(), c.Caption);
        }
        EXPECT_EQ(w->font().family(), "MS Sans Serif");
        // Points at 96 pixels per inch: 8.25 is 11 pixels, 9.75 is 13.
        EXPECT_EQ(w->font().pixelSize(), c.Points == 9.75 ? 13 : 11);
        EXPECT_EQ(w->font().bold(), c.Bold);
        // Qt makes a push button in a dialog an auto-default one unless told otherwise, and Enter
        // would then click it. The key presses at the end of the tab order test depend on this
        // being off.
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(button->autoDefault() || button->isDefault());
        }
    }
    // The colour buttons lie over Frame2, above it.
    const QObjectList& children = dialog.Client()->children();
    // Qt stacks siblings in the order of the child list, later ones on top. With the frame after
    // the buttons, it would lie over them and take their clicks.
    EXPECT_GT(children.indexOf(dialog.findChild<QWidget*>("HairColour0")),
              children.indexOf(dialog.findChild<QWidget*>("Frame2")));

    QStringList backgrounds, races;
    for (int i = 0; i < dialog.findChild<QComboBox*>("BackCombo")->count(); ++i)
        backgrounds << dialog.findChild<QComboBox*>("BackCombo")->itemText(i);
    for (int i = 0; i < dialog.findChild<QComboBox*>("RaceCombo")->count(); ++i)
        races << dialog.findChild<QComboBox*>("RaceCombo")->itemText(i);
    // Comparing whole lists checks the order and the number of entries along with the texts.
    EXPECT_EQ(backgrounds, QStringList({"Background 1", "Background 2", "Background 3", "Background 4", "Background 5",
                                        "Background 6", "Background 7", "Background 8"}));
    EXPECT_EQ(races, QStringList({"Caucasian", "Afro-Caribbean", "Asian", "Oriental", "Latin"}));
    for (auto* list : dialog.findChildren<QComboBox*>())
        EXPECT_FALSE(list->isEditable());
}

// The rows and columns of a frame's rectangle in which its line colour runs
// across more than half the frame: its lines.
struct FrameLines {
    std::vector<int> Rows, Columns;  // client pixels
};

// Counts the pixels of the line colour in each row and column of the frame and keeps those above
// half. Frame1 is 169 by 57, so a row needs at least 85 such pixels and a column at least 29. That
// lets a top line count even though the caption interrupts it, while stray pixels of the same
// colour do not. Rows and columns come out in ascending order. The frame has to lie inside the
// image, because pixels are read without clipping.
FrameLines LinesOf(const QImage& client, const QRect& frame, QRgb line)
{
    FrameLines lines;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        int n = 0;
        for (int x = frame.left(); x <= frame.right(); ++x)
            n += client.pixel(x, y) == line;
        if (n > frame.width() / 2)
            lines.Rows.push_back(y);
    }
    for (int x = frame.left(); x <= frame.right(); ++x) {
        int n = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            n += client.pixel(x, y) == line;
        if (n > frame.height() / 2)
            lines.Columns.push_back(x);
    }
    return lines;
}

TEST_F(FaceEditorLayoutTest, FramesAreDrawnAsGroupBoxesClearOfTheirButtons)
{
    frmPlayerFaceEditor dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // RGB32 pixels read back with full alpha, as QColor::rgb() gives them, so the two can be
    // compared directly. Grabbing the client area rather than the dialog makes image coordinates
    // equal to the frames' geometry.
    const QImage client = dialog.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* Frame;
        std::vector<const char*> Options;
    } frames[] = {
        {"Frame1", {"HairLength0", "HairLength1"}},
        {"Frame2", {"HairColour0", "HairColour1", "HairColour2", "HairColour3", "HairColour4"}},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.Frame);
        auto* frame = dialog.findChild<platform::GroupFrame*>(QLatin1String(f.Frame));
        ASSERT_NE(frame, nullptr);
        const QRect box = frame->geometry();
        // CaptionRect is relative to the frame; the shift brings it into client pixels.
        const QRect caption = frame->CaptionRect().translated(box.topLeft());
        const FrameLines lines = LinesOf(client, box, frame->palette().color(QPalette::Dark).rgb());

        // The top line runs through the caption, which stands on the
        // frame's top edge and interrupts it; a bottom line, a left and a
        // right one close the box.
        ASSERT_EQ(lines.Rows.size(), 2u);
        ASSERT_EQ(lines.Columns.size(), 2u);
        // The first row found is the uppermost, so this is the line that the caption interrupts.
        // The size checks above have to stop the test first, since front() needs a row to return.
        const int top = lines.Rows.front();
        EXPECT_EQ(top, box.top() + frame->TopLine());
        EXPECT_EQ(caption.top(), box.top());
        EXPECT_GT(top, caption.top());
        EXPECT_LT(top, caption.bottom());
        for (int x = caption.left(); x <= caption.right(); ++x)
            EXPECT_NE(client.pixel(x, top), frame->palette().color(QPalette::Dark).rgb()) << "x " << x;
        // An empty gap in the line would also pass the loop above, so dark pixels are counted to
        // show that text was really painted there.
        int inked = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                inked += qGray(client.pixel(x, y)) < 96;
        EXPECT_GT(inked, 20) << "the caption is drawn";
        EXPECT_EQ(lines.Columns.front(), box.left());

        // No line crosses an option button.
        for (const char* name : f.Options) {
            auto* option = dialog.findChild<QWidget*>(QLatin1String(name));
            // The length buttons are children of Frame1 and the colour buttons of the client area,
            // so both are mapped to client coordinates before being compared with the lines.
            const QRect r(option->mapTo(dialog.Client(), QPoint(0, 0)), option->size());
            for (int y : lines.Rows)
                EXPECT_FALSE(y >= r.top() && y <= r.bottom()) << name << " crossed by the row " << y;
            for (int x : lines.Columns)
                EXPECT_FALSE(x >= r.left() && x <= r.right()) << name << " crossed by the column " << x;
        }
    }
}

TEST_F(FaceEditorLayoutTest, TabOrderStartsAtThePhoto)
{
    frmPlayerFaceEditor dialog(nullptr);
    dialog.show();
    // Key presses go to the focus widget, and there is one only while a window of the application
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Photo");

    // "Black" comes after both hair lengths, away from the other colours. This is why the selected
    // colour decides where the colour stop falls in the round.
    const QStringList expected = {"Photo",       "BackCombo",   "RaceCombo",   "AppButton0",  "AppButton1",
                                  "AppButton2",  "AppButton3",  "AppButton4",  "AppButton5",  "AppButton6",
                                  "AppButton7",  "AppButton8",  "AppButton9",  "AppButton10", "AppButton11",
                                  "HairColour1", "HairColour2", "HairColour3", "HairColour4", "HairLength0",
                                  "HairLength1", "HairColour0", "CmdOK",       "CmdCancel"};
    QStringList chain;
    QWidget* w = dialog.findChild<QWidget*>("Photo");
    // The focus chain is a ring, so the walk ends when it is back at the photo. It also passes
    // through widgets that Tab does not reach, and the focus policy filters those out.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != dialog.findChild<QWidget*>("Photo"));
    EXPECT_EQ(chain, expected);

    // Tab stops at the selected button of each option group only, where
    // it lies in the order: a short black face stops at "Short Hair", then
    // at "Black".
    const auto tabStops = [&](Qt::Key key, int count) {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        return visited;
    };
    // Dropping the four unselected colours and the unselected length leaves 19 of the 24 names.
    QStringList stops = expected;
    stops.removeAll("HairColour1");
    stops.removeAll("HairColour2");
    stops.removeAll("HairColour3");
    stops.removeAll("HairColour4");
    stops.removeAll("HairLength1");
    EXPECT_EQ(tabStops(Qt::Key_Tab, int(stops.size())), stops);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Photo");
    // Going backwards also starts at the photo, so only the rest is reversed: Photo, CmdCancel,
    // CmdOK, HairColour0, HairLength0 and so on.
    QStringList back = stops;
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(tabStops(Qt::Key_Backtab, int(back.size())), back);

    // With brown hair the colour stop moves to "Brown".
    QTest::mouseClick(dialog.findChild<QRadioButton*>("HairColour2"), Qt::LeftButton, {}, QPoint(6, 8));
    // The click may have moved the focus, and the round has to start at the photo to match the
    // list.
    dialog.findChild<QWidget*>("Photo")->setFocus();
    stops = expected;
    // Again 19 stops, but the colour stop now comes before "Short Hair" instead of after it,
    // because HairColour2 precedes HairLength0 in the order.
    for (const char* name : {"HairColour1", "HairColour3", "HairColour4", "HairColour0", "HairLength1"})
        stops.removeAll(name);
    EXPECT_EQ(tabStops(Qt::Key_Tab, int(stops.size())), stops);

    // Neither Enter nor Escape closes it.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        // A plain QDialog closes on Escape, and Enter clicks its default button if it has one. The
        // keys go to the photo, where the last round of tabs ended.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
}

}  // namespace
