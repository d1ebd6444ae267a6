// The face editor's model and rules, driven as a user drives the dialog:
// popups of the lists, clicks on option buttons and arrows; then the model,
// the controls and the player record are checked.
#include "data/shared_values.h"
#include "editor_test_support.h"
#include "editors/player_editors.h"
#include "face_editor_probe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using editors::FaceEditorProbe;
using editors::frmPlayerFaceEditor;
using namespace editors_test;

namespace {

// The values serve directly as record bytes, and a race also as a row of RaceCombo, a colour also
// as the number in a HairColour button's name. Reordering them would make the tables below test
// other cases.
enum Race : uint8_t { Caucasian, AfroCaribbean, Asian, Oriental, Latin };
enum Colour : uint8_t { Black, Grey, Brown, Red, Blonde };

// What the controls and the model show of the hair.
struct Hair {
    uint8_t Colour;
    uint8_t Style;
    int Length;             // the selected HairLength button
    bool LongEnabled;       // HairLength(1)
    // For example, "11000" means that black and grey can be clicked and brown, red and blonde
    // cannot.
    const char* ColoursOn;  // HairColour(0) to (4) enabled, '1' or '0'
};

class FaceEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Two records, with the second one selected: an editor that wrote to the first would leave
        // Player() unchanged, and the checks after OK would fail.
        SetPlayers({SamplePlayer(), SamplePlayer()});
        editors::SelectedPlayer = 2;
        // No photofit tree: the rules do not need the bitmaps.
        data::GraphicsPath = "/nonexistent/brv-graphics/";
    }

    // The index must stay equal to SelectedPlayer in SetUp, because the dialog reads and writes
    // the record chosen there.
    data::Player& Player() { return data::Players[2]; }

    // Changes the record, not an open dialog, so it has to run before Open().
    void SetFace(uint8_t race, uint8_t colour, uint8_t style)
    {
        Player().RaceIndex = race;
        Player().HairColourIndex = colour;
        Player().HairStyleIndex = style;
    }

    // Shows the dialog without a modal loop, so the test goes on at once and can click its
    // controls. The caller owns the dialog; the tests that look at the record after OK close a
    // scope around it first.
    std::unique_ptr<frmPlayerFaceEditor> Open()
    {
        auto dialog = std::make_unique<frmPlayerFaceEditor>(nullptr);
        dialog->show();
        return dialog;
    }

    // Looks a control up by object name. A wrong name is reported as a failure but the test goes
    // on with a null pointer, so names here must match the dialog's.
    template <class W>
    static W* Find(QWidget& dialog, const QString& name)
    {
        auto* w = dialog.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static QRadioButton* ColourButton(QWidget& d, int i)
    {
        return Find<QRadioButton>(d, QStringLiteral("HairColour%1").arg(i));
    }
    static QRadioButton* LengthButton(QWidget& d, int i)
    {
        return Find<QRadioButton>(d, QStringLiteral("HairLength%1").arg(i));
    }

    // An even element steps back and the odd one after it steps forward: 0 and 1 hair style, 2 and
    // 3 eyes, 4 and 5 nose, 6 and 7 mouth, 8 and 9 chin, 10 and 11 beard.
    static void ClickArrow(QWidget& d, int element)
    {
        QTest::mouseClick(Find<QPushButton>(d, QStringLiteral("AppButton%1").arg(element)), Qt::LeftButton);
    }

    // A click on the option button's circle.
    static void ClickOption(QRadioButton* option)
    {
        // Without a position QTest clicks the centre of the widget, which can lie past the
        // caption. The left end keeps the other tests independent of the whole-rectangle rule,
        // which has a test of its own.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }

    // Picks row from the list's open popup with the mouse: one change of
    // selection, as a user makes it.
    static void Choose(QWidget& d, const char* list, int row)
    {
        QComboBox* combo = Find<QComboBox>(d, QLatin1String(list));
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The popup is a window of its own; a click sent before it is on screen could be lost. A
        // failed ASSERT leaves only this helper, and the calling test continues.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the view itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
        // The popup closes when a row is picked, so a list still open here means that the click
        // missed its row.
        ASSERT_FALSE(view->isVisible()) << list << " row " << row;
    }

    // Compares the model and the buttons in one go, so a rule that updates one and forgets the
    // other fails.
    static void ExpectHair(frmPlayerFaceEditor& d, const Hair& hair)
    {
        const editors::PhotofitFace face = FaceEditorProbe::Face(d);
        EXPECT_EQ(face.HairColour, hair.Colour);
        EXPECT_EQ(face.HairStyle, hair.Style);
        std::string coloursOn, selected;
        // The five buttons are gathered into strings so that a failure prints the whole row of
        // states at once.
        for (int i = 0; i < 5; ++i) {
            coloursOn += ColourButton(d, i)->isEnabled() ? '1' : '0';
            selected += ColourButton(d, i)->isChecked() ? '1' : '0';
        }
        EXPECT_EQ(coloursOn, hair.ColoursOn);
        std::string expectedSelected = "00000";
        // Exactly one colour may be selected: Brown, value 2, gives "00100". The colour must
        // therefore be 0 to 4.
        expectedSelected[hair.Colour] = '1';
        EXPECT_EQ(selected, expectedSelected);
        EXPECT_EQ(LengthButton(d, 0)->isChecked(), hair.Length == 0);
        EXPECT_EQ(LengthButton(d, 1)->isChecked(), hair.Length == 1);
        // "Short Hair" stays available in every case tested; only "Long Hair" is ever switched
        // off.
        EXPECT_TRUE(LengthButton(d, 0)->isEnabled());
        EXPECT_EQ(LengthButton(d, 1)->isEnabled(), hair.LongEnabled);
    }
};

// Race, Colour and Style are the bytes in the record before opening; Shown is what the dialog
// makes of them.
struct OpeningCase {
    const char* What;
    uint8_t Race, Colour, Style;
    Hair Shown;
};

// The last short and last long styles are 21 and 41 for Caucasian, 16 and 22 for AfroCaribbean, 22
// and 41 for Asian, 20 and 29 for Oriental, 22 and 43 for Latin. A style past the last long one
// opens as 0, so Latin keeps 43 but not 44. A colour the race lacks opens as black and leaves the
// style alone. Grey allows no long style: AfroCaribbean 22 is long, so it becomes 0, while
// Caucasian 5 is short and stays.
const OpeningCase OpeningCases[] = {
    {"black short", Caucasian, Black, 5, {Black, 5, 0, true, "11111"}},
    {"red long", Caucasian, Red, 30, {Red, 30, 1, true, "11111"}},
    {"style beyond the race's last", Caucasian, Black, 50, {Black, 0, 0, true, "11111"}},
    {"style 255", Asian, Grey, 255, {Grey, 0, 0, false, "11000"}},
    {"last long style", Latin, Brown, 43, {Brown, 43, 1, true, "11100"}},
    {"first beyond the last", Latin, Black, 44, {Black, 0, 0, true, "11100"}},
    {"colour the race lacks", AfroCaribbean, Red, 2, {Black, 2, 0, true, "11000"}},
    {"brown on Oriental, long", Oriental, Brown, 29, {Black, 29, 1, true, "11000"}},
    {"blonde on Latin", Latin, Blonde, 3, {Black, 3, 0, true, "11100"}},
    {"grey with a long style", Caucasian, Grey, 30, {Grey, 0, 0, false, "11111"}},
    {"grey with a short style", Caucasian, Grey, 5, {Grey, 5, 0, false, "11111"}},
    {"grey long Afro-Caribbean", AfroCaribbean, Grey, 22, {Grey, 0, 0, false, "11000"}},
};

TEST_F(FaceEditorTest, OpeningAppliesTheRulesAndOKWritesAllNineBytes)
{
    for (const OpeningCase& c : OpeningCases) {
        SCOPED_TRACE(c.What);
        // The record is reset for each case, because the OK of the case before has written to it.
        Player() = SamplePlayer();
        SetFace(c.Race, c.Colour, c.Style);
        const data::Player before = Player();

        // Cancel first: the record keeps its bytes, whatever opening changed.
        {
            auto dialog = Open();
            ExpectHair(*dialog, c.Shown);
            // Every handler ran once, nested; each composed.
            EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), 5);
            // The working collection must be empty again once the handlers are done; a picture
            // left behind by a composition would be counted here.
            EXPECT_EQ(FaceEditorProbe::TmpImageCount(*dialog), 0);
            QTest::mouseClick(Find<QPushButton>(*dialog, "CmdCancel"), Qt::LeftButton);
            EXPECT_FALSE(dialog->isVisible());
        }
        EXPECT_EQ(ChangedFields(before, Player()), "");

        {
            auto dialog = Open();
            // The race is shown as stored: a conflict between race and hair is settled by changing
            // the hair, never the race.
            EXPECT_EQ(Find<QComboBox>(*dialog, "RaceCombo")->currentIndex(), c.Race);
            EXPECT_EQ(Find<QComboBox>(*dialog, "BackCombo")->currentIndex(), before.BackgroundIndex);
            QTest::mouseClick(Find<QPushButton>(*dialog, "CmdOK"), Qt::LeftButton);
            EXPECT_FALSE(dialog->isVisible());
        }
        // OK stores the corrected hair even though the user touched nothing: red on AfroCaribbean
        // comes back as black. The other fields must equal the bytes from before opening.
        data::Player expected = before;
        expected.HairColourIndex = c.Shown.Colour;
        expected.HairStyleIndex = c.Shown.Style;
        EXPECT_EQ(ChangedFields(expected, Player()), "");
    }
}

TEST_F(FaceEditorTest, OKWithoutChangesRewritesTheNineBytes)
{
    // Bytes beyond the collections are taken as they are (the layer is not
    // drawn) and come back unchanged.
    Player().EyesIndex = 200;
    // Chin 12, nose 6 and beard 7 are the first values past the last ones, 11, 5 and 6, at which
    // the arrows wrap; eyes 200 and mouth 255 lie far beyond theirs.
    Player().ChinIndex = 12;
    Player().MouthIndex = 255;
    Player().NoseIndex = 6;
    Player().BeardIndex = 7;
    const data::Player before = Player();
    {
        auto dialog = Open();
        QTest::mouseClick(Find<QPushButton>(*dialog, "CmdOK"), Qt::LeftButton);
    }
    EXPECT_EQ(ChangedFields(before, Player()), "");
}

struct ArrowCase {
    const char* What;
    uint8_t Race, Style;
    bool ChooseLong;  // click "Long Hair" first
    // The byte the arrow should change; null stands for the hair style, which starts from Style,
    // and Start is then unused.
    uint8_t data::Player::*Field;
    uint8_t Start;
    int Element;
    uint8_t Expected;
};

// Hair wraps inside the run of the selected length, not over the whole table: for Caucasian, back
// from 0 gives 21 and back from 22 gives 41. After "Long Hair", AfroCaribbean style 3 becomes 17,
// the first long one, and one step back from there wraps to 22.
const ArrowCase ArrowCases[] = {
    {"short < on first", Caucasian, 0, false, nullptr, 0, 0, 21},
    {"short > on last", Caucasian, 21, false, nullptr, 0, 1, 0},
    {"short > steps", Caucasian, 5, false, nullptr, 0, 1, 6},
    {"short < steps", AfroCaribbean, 16, false, nullptr, 0, 0, 15},
    {"long < on first", Caucasian, 22, false, nullptr, 0, 0, 41},
    {"long > on last", Caucasian, 41, false, nullptr, 0, 1, 22},
    {"long > steps", Oriental, 21, false, nullptr, 0, 1, 22},
    {"long < after Long Hair", AfroCaribbean, 3, true, nullptr, 0, 0, 22},
    {"long > on Latin's last", Latin, 43, false, nullptr, 0, 1, 23},
    {"eyes < on 0", Caucasian, 0, false, &data::Player::EyesIndex, 0, 2, 4},
    {"eyes > on 4", Caucasian, 0, false, &data::Player::EyesIndex, 4, 3, 0},
    {"eyes > steps", Caucasian, 0, false, &data::Player::EyesIndex, 2, 3, 3},
    {"nose < on 0", Caucasian, 0, false, &data::Player::NoseIndex, 0, 4, 5},
    {"nose > on 5", Caucasian, 0, false, &data::Player::NoseIndex, 5, 5, 0},
    {"mouth < on 0", Caucasian, 0, false, &data::Player::MouthIndex, 0, 6, 6},
    {"mouth > on 6", Caucasian, 0, false, &data::Player::MouthIndex, 6, 7, 0},
    {"chin < on 0", Caucasian, 0, false, &data::Player::ChinIndex, 0, 8, 11},
    {"chin > on 11", Caucasian, 0, false, &data::Player::ChinIndex, 11, 9, 0},
    {"chin < steps", Caucasian, 0, false, &data::Player::ChinIndex, 7, 8, 6},
    {"beard < on 0", Caucasian, 0, false, &data::Player::BeardIndex, 0, 10, 6},
    {"beard > on 6", Caucasian, 0, false, &data::Player::BeardIndex, 6, 11, 0},
    // Beyond the end value only the equality wraps: bytes step on, 255 to 0.
    {"eyes > beyond", Caucasian, 0, false, &data::Player::EyesIndex, 200, 3, 201},
    {"eyes < beyond", Caucasian, 0, false, &data::Player::EyesIndex, 200, 2, 199},
    {"nose > on 255", Caucasian, 0, false, &data::Player::NoseIndex, 255, 5, 0},
    {"chin > beyond", Caucasian, 0, false, &data::Player::ChinIndex, 12, 9, 13},
    {"beard > beyond", Caucasian, 0, false, &data::Player::BeardIndex, 7, 11, 8},
};

TEST_F(FaceEditorTest, ArrowsStepAndWrapAtTheEndValues)
{
    for (const ArrowCase& c : ArrowCases) {
        SCOPED_TRACE(c.What);
        Player() = SamplePlayer();
        // Black exists for every race and goes with both lengths, and each Style in the table is
        // within its race's range, so opening corrects nothing and the arrow's step is the only
        // difference.
        SetFace(c.Race, Black, c.Style);
        if (c.Field)
            Player().*c.Field = c.Start;
        // Copied after Start is set, so that expected differs from the record in the stepped byte
        // alone.
        data::Player expected = Player();
        {
            auto dialog = Open();
            if (c.ChooseLong)
                ClickOption(LengthButton(*dialog, 1));
            // Counted after the optional click on "Long Hair", which composes the face itself.
            const int before = FaceEditorProbe::Compositions(*dialog);
            ClickArrow(*dialog, c.Element);
            // One handler, one composition: the controls already agree.
            EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), before + 1);
            QTest::mouseClick(Find<QPushButton>(*dialog, "CmdOK"), Qt::LeftButton);
        }
        if (c.Field)
            expected.*c.Field = c.Expected;
        else
            expected.HairStyleIndex = c.Expected;
        EXPECT_EQ(ChangedFields(expected, Player()), "");
    }
}

TEST_F(FaceEditorTest, HairLengthButtonsMoveTheStyleToTheRange)
{
    SetFace(Caucasian, Black, 5);
    auto dialog = Open();
    // The long run starts one past the last short style, 21, so the style becomes 22 whatever the
    // short one was.
    ClickOption(LengthButton(*dialog, 1));
    ExpectHair(*dialog, {Black, 22, 1, true, "11111"});
    ClickArrow(*dialog, 1);
    ExpectHair(*dialog, {Black, 23, 1, true, "11111"});
    ClickOption(LengthButton(*dialog, 0));
    ExpectHair(*dialog, {Black, 0, 0, true, "11111"});  // the first short style, not 5

    // Clicking the selected button changes nothing and composes nothing.
    const int compositions = FaceEditorProbe::Compositions(*dialog);
    // QRadioButton emits clicked() for this click too, but toggled() only when the state changes.
    // A rule that ran on every click would raise the count and reset the style.
    ClickOption(LengthButton(*dialog, 0));
    EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), compositions);
}

TEST_F(FaceEditorTest, HairColourRules)
{
    // Caucasian has all five colours, so each colour button can be clicked; style 30 is long,
    // which gives grey something to correct.
    SetFace(Caucasian, Black, 30);
    auto dialog = Open();
    ExpectHair(*dialog, {Black, 30, 1, true, "11111"});

    // Grey: "Long Hair" off, "Short Hair" selected, whose handler moves the
    // long style to 0 inside the colour handler.
    int compositions = FaceEditorProbe::Compositions(*dialog);
    ClickOption(ColourButton(*dialog, Grey));
    ExpectHair(*dialog, {Grey, 0, 0, false, "11111"});
    // One composition comes from the length handler and one from the colour handler around it.
    EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), compositions + 2);

    // A disabled button takes no click.
    ClickOption(LengthButton(*dialog, 1));
    ExpectHair(*dialog, {Grey, 0, 0, false, "11111"});

    // Leaving grey enables "Long Hair" again but does not bring back style 30; the style stays at
    // 0.
    ClickOption(ColourButton(*dialog, Black));
    ExpectHair(*dialog, {Black, 0, 0, true, "11111"});
    ClickOption(ColourButton(*dialog, Blonde));
    ExpectHair(*dialog, {Blonde, 0, 0, true, "11111"});
}

TEST_F(FaceEditorTest, OptionButtonsTakeClicksAcrossTheirWholeRectangle)
{
    SetFace(Caucasian, Black, 5);
    auto dialog = Open();
    struct Click {
        QRadioButton* Option;
        QPoint At;  // in the button: its far right end, past the caption
        Hair Shown;
    };
    // The clicks build on each other, so their order matters. The second moves the style from 22
    // to 0, where it stays for all the colours; grey then disables "Long Hair" and black enables
    // it again. Each click selects a button that was not selected, so one that is not taken shows
    // up as a difference.
    const Click clicks[] = {
        {LengthButton(*dialog, 1), {130, 8}, {Black, 22, 1, true, "11111"}},
        {LengthButton(*dialog, 0), {144, 8}, {Black, 0, 0, true, "11111"}},
        {ColourButton(*dialog, Blonde), {136, 8}, {Blonde, 0, 0, true, "11111"}},
        {ColourButton(*dialog, Brown), {136, 16}, {Brown, 0, 0, true, "11111"}},
        {ColourButton(*dialog, Red), {120, 0}, {Red, 0, 0, true, "11111"}},
        {ColourButton(*dialog, Grey), {120, 8}, {Grey, 0, 0, false, "11111"}},
        {ColourButton(*dialog, Black), {80, 8}, {Black, 0, 0, true, "11111"}},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.Option->objectName().toStdString());
        // Tells a button that has become smaller than the point apart from one that ignores a
        // click inside it.
        ASSERT_TRUE(c.Option->rect().contains(c.At));
        QTest::mouseClick(c.Option, Qt::LeftButton, {}, c.At);
        ExpectHair(*dialog, c.Shown);
    }
}

TEST_F(FaceEditorTest, WheelChangesOnlyAListWithTheFocus)
{
    const data::Player before = Player();
    {
        auto dialog = Open();
        // QApplication::focusWidget() is null until one of the application's windows is active, so
        // the wait must come before the focus checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "Photo");
        QComboBox* back = Find<QComboBox>(*dialog, "BackCombo");
        QComboBox* race = Find<QComboBox>(*dialog, "RaceCombo");
        const int compositions = FaceEditorProbe::Compositions(*dialog);
        // A turn of -1 goes to the next row, as the turn with the focus below shows. The race list
        // stands on row 0, so it has room to move if it wrongly reacts.
        TurnWheel(race, -1);
        TurnWheel(back, 1);
        EXPECT_EQ(race->currentIndex(), Caucasian);
        EXPECT_EQ(back->currentIndex(), before.BackgroundIndex);
        EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), compositions) << "no rule ran";
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Photo") << "the wheel gives no focus";

        // The focus has to come from the keyboard, since a click on the list would open its popup.
        // This also fixes the tab order: BackCombo follows Photo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), back);
        TurnWheel(back, -1);
        // Needs a sample background below 7, the last one; on the last row the wheel would have
        // nowhere to go.
        EXPECT_EQ(FaceEditorProbe::Face(*dialog).Background, before.BackgroundIndex + 1);
        QTest::mouseClick(Find<QPushButton>(*dialog, "CmdOK"), Qt::LeftButton);
    }
    data::Player expected = before;
    // The sum is an int, so it is cast back to the byte the record holds.
    expected.BackgroundIndex = uint8_t(before.BackgroundIndex + 1);
    EXPECT_EQ(ChangedFields(expected, Player()), "");
}

struct RaceCase {
    const char* What;
    uint8_t Colour, Style;  // of a "Caucasian" face, unless FromRace says otherwise
    uint8_t ToRace;
    Hair Shown;
    int Compositions;  // by the one choice
    // Last and with a default, so that most rows can leave it out.
    uint8_t FromRace = Caucasian;
};

// The race handler composes once, and a change of length or colour button that it causes adds one
// more; no row here changes both. Style 21 is the last short one for Caucasian but lies in
// AfroCaribbean's long run, 17 to 22, so "Long Hair" gets selected: 2. Style 30 is long for both
// Caucasian and Asian, and black exists in both: 1.
const RaceCase RaceCases[] = {
    {"long in both keeps it", Black, 30, Asian, {Black, 30, 1, true, "11000"}, 1},
    {"beyond the new race's last", Black, 30, AfroCaribbean, {Black, 0, 0, true, "11000"}, 2},
    {"short becomes long", Black, 21, AfroCaribbean, {Black, 21, 1, true, "11000"}, 2},
    // The colour rule is not applied again: "Long Hair" ends selected while
    // it stays disabled, and the face shows a long grey style.
    {"grey short becomes long", Grey, 21, AfroCaribbean, {Grey, 21, 1, false, "11000"}, 2},
    {"red to Latin", Red, 3, Latin, {Black, 3, 0, true, "11100"}, 2},
    {"red long to Latin", Red, 30, Latin, {Black, 30, 1, true, "11100"}, 2},
    {"brown to Latin stays", Brown, 3, Latin, {Brown, 3, 0, true, "11100"}, 1},
    {"blonde to Oriental, long kept", Blonde, 25, Oriental, {Black, 25, 1, true, "11000"}, 2},
    {"long becomes short", Black, 20, Latin, {Black, 20, 0, true, "11100"}, 2, AfroCaribbean},
    {"brown Latin to Asian", Brown, 40, Asian, {Black, 40, 1, true, "11000"}, 2, Latin},
    {"back to all five", Black, 3, Caucasian, {Black, 3, 0, true, "11111"}, 1, Oriental},
};

TEST_F(FaceEditorTest, RaceChangesApplyTheRaceRules)
{
    for (const RaceCase& c : RaceCases) {
        SCOPED_TRACE(c.What);
        Player() = SamplePlayer();
        // The style and colour must survive opening for the start race.
        SetFace(c.FromRace, c.Colour, c.Style);
        auto dialog = Open();
        // If opening had already corrected the style, the race change would start from another
        // face than the row describes.
        ASSERT_EQ(FaceEditorProbe::Face(*dialog).HairStyle, c.Style);
        // Taken after opening, which composes several times on its own.
        const int before = FaceEditorProbe::Compositions(*dialog);
        Choose(*dialog, "RaceCombo", c.ToRace);
        EXPECT_EQ(FaceEditorProbe::Face(*dialog).Race, c.ToRace);
        ExpectHair(*dialog, c.Shown);
        EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), before + c.Compositions);
        EXPECT_EQ(FaceEditorProbe::TmpImageCount(*dialog), 0);
    }
}

TEST_F(FaceEditorTest, ChoosingTheSelectedItemRunsNothing)
{
    Player().BackgroundIndex = 3;
    auto dialog = Open();
    const int compositions = FaceEditorProbe::Compositions(*dialog);
    // A QComboBox reports activated() even when the current row is picked again, but
    // currentIndexChanged() only for another row. The count must not move for such a pick.
    Choose(*dialog, "BackCombo", 3);
    Choose(*dialog, "RaceCombo", Player().RaceIndex);
    EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), compositions);

    Choose(*dialog, "BackCombo", 7);
    EXPECT_EQ(FaceEditorProbe::Face(*dialog).Background, 7);
    EXPECT_EQ(FaceEditorProbe::Compositions(*dialog), compositions + 1);
    // A colour the race lacks cannot be clicked.
    Choose(*dialog, "RaceCombo", Asian);
    // Asian offers black and grey only, so the red button is disabled and the click must leave the
    // model as the race change set it.
    ClickOption(ColourButton(*dialog, Red));
    EXPECT_EQ(FaceEditorProbe::Face(*dialog).HairColour, Black);
}

TEST_F(FaceEditorTest, EditFaceRefusesAFaceItCannotShow)
{
    struct Case {
        uint8_t data::Player::*Field;
        uint8_t Value;
        const char* Message;
    };
    // Only race, hair colour and background are refused. A hair style out of range is corrected on
    // opening instead, and eyes, chin, mouth, nose and beard are kept as they are.
    const Case cases[] = {
        {&data::Player::RaceIndex, 5,
         "This player's race (5) is not one the face editor knows (0 to 4), so the face cannot be edited."},
        {&data::Player::HairColourIndex, 255,
         "This player's hair colour (255) is not one the face editor knows (0 to 4), so the face cannot be edited."},
        {&data::Player::BackgroundIndex, 8,
         "This player's background (8) is not one the face editor knows (0 to 7), so the face cannot be edited."},
    };
    QWidget owner;
    owner.setWindowTitle("BRV2000 Data Editor");
    owner.setGeometry(50, 50, 600, 400);
    owner.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        Player() = SamplePlayer();
        Player().*c.Field = c.Value;
        const data::Player before = Player();
        QString shown;
        // OpenFaceEditor returns only after the modal window has closed, so the checks on the
        // message run in the second function, which must close it.
        const bool cameUp = WithModalDialog([&] { editors::OpenFaceEditor(&owner); },
                                            [&](QWidget* message) {
                                                EXPECT_EQ(message->findChild<frmPlayerFaceEditor*>(), nullptr);
                                                EXPECT_EQ(message->windowTitle(), "BRV2000 Data Editor");
                                                // The message box may hold more than one label, so
                                                // their texts are joined and searched for the
                                                // message rather than compared with it.
                                                for (QLabel* label : message->findChildren<QLabel*>())
                                                    shown += label->text();
                                                message->close();
                                            });
        // Without a dialog the second function never runs and its expectations are skipped, so
        // this has to be checked separately.
        EXPECT_TRUE(cameUp);
        EXPECT_TRUE(shown.contains(QLatin1String(c.Message))) << shown.toStdString();
        EXPECT_EQ(ChangedFields(before, Player()), "");
    }
}

TEST_F(FaceEditorTest, EditFaceOpensModallyOnTheOwner)
{
    QWidget owner;
    owner.setGeometry(120, 90, 640, 480);
    owner.show();
    // The owner must be on screen before the dialog opens, because the centres of both window
    // frames are compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // Red does not exist for AfroCaribbean, so the black expected at the end shows that the
    // correction made on opening is stored through this path too.
    SetFace(AfroCaribbean, Red, 2);
    const bool cameUp =
        WithModalDialog([&] { editors::OpenFaceEditor(&owner); },
                        [&](QWidget* dialog) {
                            EXPECT_EQ(dialog->objectName(), "frmPlayerFaceEditor");
                            EXPECT_EQ(dialog->frameGeometry().center(), owner.frameGeometry().center());
                            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
                            ASSERT_NE(dialog->focusWidget(), nullptr);
                            EXPECT_EQ(dialog->focusWidget()->objectName(), "Photo");
                            QTest::mouseClick(dialog->findChild<QPushButton*>("AppButton3"), Qt::LeftButton);
                            // Closes the dialog and so lets OpenFaceEditor return.
                            QTest::mouseClick(dialog->findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
                        });
    ASSERT_TRUE(cameUp);
    EXPECT_EQ(Player().HairColourIndex, Black);
    // Holds while the sample's eyes are not 4, where the arrow wraps to 0.
    EXPECT_EQ(Player().EyesIndex, SamplePlayer().EyesIndex + 1);
}

}  // namespace
