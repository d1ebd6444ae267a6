// The statistics editor, driven as a user drives it: keys and clicks on the
// real dialog, then the player record is checked field by field.
#include "editor_test_support.h"
#include "editors/player_editors.h"
#include "editors/player_stats_editor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace editors_test;

namespace {

// Drives the statistics dialog through simulated keys and clicks, then compares the player record
// with one the test built itself. SetUp fills the global tables with two equal players and three
// countries and selects player 2; the dialog receives nothing but its parent, so these globals
// must be set before it is constructed. A test writes bytes into the record, opens the dialog,
// changes lists found by object name, presses OK or Cancel, and reads the record back.
// ChangedFields names the fields that differ, so an empty result also shows that no neighbouring
// field was touched.
class StatsEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetPlayers({SamplePlayer(), SamplePlayer()});
        // NationalityIndex is a position in this table, not the country number: 2 means "Welsh",
        // and 3 is the first value with no item.
        SetCountries({MakeCountry(10, "English"), MakeCountry(11, "Scottish", 0), MakeCountry(12, "Welsh")});
        editors::SelectedPlayer = 2;
    }

    // Returns a reference into the global table, so assignments in the tests change the record the
    // dialog works on. Tests that need the old state must copy it first.
    data::Player& Player() { return data::Players[2]; }

    static QComboBox* List(QWidget& dialog, const char* name)
    {
        auto* list = dialog.findChild<QComboBox*>(QLatin1String(name));
        // ASSERT macros need a void function, so a wrong name is reported here with EXPECT and the
        // null pointer is still returned.
        EXPECT_NE(list, nullptr) << name;
        return list;
    }

    static void Click(QWidget& dialog, const char* button)
    {
        auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
        // The ASSERT leaves only this helper; the calling test goes on and fails on its later
        // checks as well.
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Picks row of a short list from its open popup with the mouse.
    static void PickFromPopup(QComboBox* list, int row)
    {
        list->showPopup();
        QAbstractItemView* view = list->view();
        // The popup is a window of its own. Until it is exposed its rows may not be laid out, and
        // the click could miss.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QModelIndex index = view->model()->index(row, 0);
        // visualRect gives viewport coordinates, so the click goes to the viewport, not to the
        // view. The row must be visible without scrolling, hence short lists only.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        EXPECT_FALSE(view->isVisible());
    }
};

struct StatCase {
    const char* List;
    uint8_t data::Player::*Field;
    uint8_t Stored;
    int Shown;              // position selected on opening, -1 for none
    const char* ShownText;  // "" for no selection
    // Differs from Stored only for the corrections: a foot code above 1 becomes 0, and Pace,
    // Strength or Flair below 25 becomes 25. A value shown as no selection comes back unchanged.
    uint8_t AfterOK;
};

// Values at the ends of each list, the two corrections, and values that no
// list position can show (those keep their stored byte on OK).
const StatCase StatCases[] = {
    {"AgeCombo", &data::Player::Age, 16, 0, "16", 16},
    {"AgeCombo", &data::Player::Age, 44, 28, "44", 44},
    {"AgeCombo", &data::Player::Age, 15, -1, "", 15},
    {"AgeCombo", &data::Player::Age, 45, -1, "", 45},
    {"AgeCombo", &data::Player::Age, 0, -1, "", 0},
    {"NationalityCombo", &data::Player::NationalityIndex, 0, 0, "English", 0},
    {"NationalityCombo", &data::Player::NationalityIndex, 2, 2, "Welsh", 2},
    {"NationalityCombo", &data::Player::NationalityIndex, 3, -1, "", 3},
    {"PositionCombo", &data::Player::Position, 0, 0, "GoalKeeper", 0},
    {"PositionCombo", &data::Player::Position, 3, 3, "Attacker", 3},
    {"PositionCombo", &data::Player::Position, 4, -1, "", 4},
    {"FootCombo", &data::Player::PreferredFoot, 0, 0, "Right", 0},
    {"FootCombo", &data::Player::PreferredFoot, 1, 1, "Left", 1},
    {"FootCombo", &data::Player::PreferredFoot, 2, 0, "Right", 0},
    {"FootCombo", &data::Player::PreferredFoot, 255, 0, "Right", 0},
    {"TemperamentCombo", &data::Player::Temperament, 4, 4, "Average", 4},
    {"TemperamentCombo", &data::Player::Temperament, 5, 5, "Average", 5},
    {"TemperamentCombo", &data::Player::Temperament, 9, 9, "Extremely aggressive", 9},
    {"TemperamentCombo", &data::Player::Temperament, 10, -1, "", 10},
    {"PaceCombo", &data::Player::Pace, 20, 0, "25", 25},
    {"PaceCombo", &data::Player::Pace, 0, 0, "25", 25},
    {"PaceCombo", &data::Player::Pace, 25, 0, "25", 25},
    {"PaceCombo", &data::Player::Pace, 99, 74, "99", 99},
    {"PaceCombo", &data::Player::Pace, 100, -1, "", 100},
    {"StrengthCombo", &data::Player::Strength, 24, 0, "25", 25},
    {"StrengthCombo", &data::Player::Strength, 60, 35, "60", 60},
    {"FlairCombo", &data::Player::Flair, 1, 0, "25", 25},
    {"FlairCombo", &data::Player::Flair, 255, -1, "", 255},
    {"HandlingCombo", &data::Player::Handling, 10, 0, "10", 10},
    {"HandlingCombo", &data::Player::Handling, 99, 89, "99", 99},
    {"HandlingCombo", &data::Player::Handling, 9, -1, "", 9},
    {"HandlingCombo", &data::Player::Handling, 100, -1, "", 100},
    {"TacklingCombo", &data::Player::Tackling, 10, 0, "10", 10},
    {"TacklingCombo", &data::Player::Tackling, 9, -1, "", 9},
    {"PassingCombo", &data::Player::Passing, 99, 89, "99", 99},
    {"PassingCombo", &data::Player::Passing, 0, -1, "", 0},
    {"ShootingCombo", &data::Player::Shooting, 57, 47, "57", 57},
    {"ShootingCombo", &data::Player::Shooting, 200, -1, "", 200},
    {"HeadingCombo", &data::Player::Heading, 10, 0, "10", 10},
    {"HeadingCombo", &data::Player::Heading, 100, -1, "", 100},
};

TEST_F(StatsEditorTest, OpensAtTheStoredPositionAndOKWritesTheListValue)
{
    for (const StatCase& c : StatCases) {
        SCOPED_TRACE(std::string(c.List) + " stored " + std::to_string(c.Stored));
        // The previous row's OK wrote to this record, so each row starts from a fresh sample, and
        // the stored byte is set before the dialog exists.
        Player() = SamplePlayer();
        Player().*c.Field = c.Stored;
        const data::Player before = Player();
        {
            // The inner scope destroys the dialog before the record is compared, so a write made
            // while closing would be caught too.
            editors::frmPlayerStatsEditor dialog(nullptr);
            dialog.show();
            QComboBox* list = List(dialog, c.List);
            // The position is checked besides the text because "Average" stands at both 4 and 5,
            // and the text alone could not tell them apart.
            EXPECT_EQ(list->currentIndex(), c.Shown);
            EXPECT_EQ(list->currentText().toStdString(), c.ShownText);
            Click(dialog, "CmdOK");
            EXPECT_FALSE(dialog.isVisible());
        }
        EXPECT_EQ(Player().*c.Field, c.AfterOK);
        // Built from the copy taken before opening, with just the one field replaced; an OK that
        // altered any other compared field would be named in the result.
        data::Player expected = before;
        expected.*c.Field = c.AfterOK;
        EXPECT_EQ(ChangedFields(expected, Player()), "");
    }
}

TEST_F(StatsEditorTest, CancelKeepsTheRecordEvenWithCorrectionsAndChanges)
{
    // Both values are ones the dialog shows corrected, as 25 and "Right". Cancel must leave 20 and
    // 2 in the record, so a correction may reach it only through OK.
    Player().Pace = 20;
    Player().PreferredFoot = 2;
    const data::Player before = Player();
    editors::frmPlayerStatsEditor dialog(nullptr);
    dialog.show();
    QTest::keyClick(List(dialog, "AgeCombo"), Qt::Key_Down);
    QTest::keyClick(List(dialog, "PositionCombo"), Qt::Key_Home);
    Click(dialog, "CmdCancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ChangedFields(before, Player()), "");
}

TEST_F(StatsEditorTest, PicksWithKeysAndPopupReachTheRecord)
{
    // Starting at 5 makes one Up land on 4. The visible text stays "Average", so only the record
    // can prove that the pick moved.
    Player().Temperament = 5;
    const data::Player before = Player();
    {
        editors::frmPlayerStatsEditor dialog(nullptr);
        dialog.show();
        // The first of the two "Average" items is code 4.
        QTest::keyClick(List(dialog, "TemperamentCombo"), Qt::Key_Up);
        EXPECT_EQ(List(dialog, "TemperamentCombo")->currentText(), "Average");
        // On a closed list End and Home select the last and first items directly: 44 for the age,
        // 10 for heading.
        QTest::keyClick(List(dialog, "AgeCombo"), Qt::Key_End);
        QTest::keyClick(List(dialog, "HeadingCombo"), Qt::Key_Home);
        PickFromPopup(List(dialog, "NationalityCombo"), 2);
        // In the open list of a long one, with the keys: 88 down to 85.
        QComboBox* pace = List(dialog, "PaceCombo");
        pace->showPopup();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(pace->view(), Qt::Key_Up);
        // While the popup is open its view takes the keys. Up only moves the highlight there;
        // Return accepts the row and closes the popup.
        QTest::keyClick(pace->view(), Qt::Key_Return);
        EXPECT_FALSE(pace->view()->isVisible());
        PickFromPopup(List(dialog, "FootCombo"), 0);
        Click(dialog, "CmdOK");
    }
    data::Player expected = before;
    expected.Temperament = 4;
    expected.Age = 44;
    expected.Heading = 10;
    expected.NationalityIndex = 2;
    expected.Pace = 85;
    expected.PreferredFoot = 0;
    EXPECT_EQ(ChangedFields(expected, Player()), "");
}

TEST_F(StatsEditorTest, WheelChangesOnlyTheListWithTheFocus)
{
    const data::Player before = Player();
    {
        editors::frmPlayerStatsEditor dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QComboBox* position = List(dialog, "PositionCombo");
        ASSERT_EQ(QApplication::focusWidget(), position);
        for (const char* name : {"AgeCombo", "PaceCombo", "NationalityCombo"}) {
            QComboBox* list = List(dialog, name);
            const int shown = list->currentIndex();
            TurnWheel(list, -1);
            EXPECT_EQ(list->currentIndex(), shown) << name;
        }
        EXPECT_EQ(QApplication::focusWidget(), position) << "the wheel gives no focus";
        TurnWheel(position, -1);
        EXPECT_EQ(position->currentText(), "Attacker");
        Click(dialog, "CmdOK");
    }
    data::Player expected = before;
    expected.Position = 3;
    EXPECT_EQ(ChangedFields(expected, Player()), "");
}

TEST_F(StatsEditorTest, ListsHoldTheirItemsInOrder)
{
    // Hidden countries and repeated texts are listed too, at their table
    // positions; the texts are Windows-1252 bytes.
    SetCountries({MakeCountry(1, "English"),
                  MakeCountry(2,
                              "Cura\xE7"
                              "aoan",
                              0),
                  MakeCountry(3, "English"), MakeCountry(4, "Scottish", 0)});
    editors::frmPlayerStatsEditor dialog(nullptr);
    const auto items = [&](const char* name) {
        QStringList texts;
        QComboBox* list = List(dialog, name);
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    const auto numbers = [](int first, int last) {
        QStringList texts;
        for (int n = first; n <= last; ++n)
            texts << QString::number(n);
        return texts;
    };
    EXPECT_EQ(items("NationalityCombo"),
              QStringList({"English", QString::fromUtf8("Curaçaoan"), "English", "Scottish"}));
    EXPECT_EQ(items("AgeCombo"), numbers(16, 44));
    EXPECT_EQ(items("PositionCombo"), QStringList({"GoalKeeper", "Defender", "Midfielder", "Attacker"}));
    EXPECT_EQ(items("FootCombo"), QStringList({"Right", "Left"}));
    EXPECT_EQ(items("TemperamentCombo"),
              QStringList({"Extremely laidback", "Very laidback", "Laidback", "Quite laidback", "Average", "Average",
                           "Quite aggressive", "Aggressive", "Very aggressive", "Extremely aggressive"}));
    for (const char* name : {"PaceCombo", "StrengthCombo", "FlairCombo"})
        EXPECT_EQ(items(name), numbers(25, 99)) << name;
    for (const char* name : {"HandlingCombo", "TacklingCombo", "PassingCombo", "ShootingCombo", "HeadingCombo"})
        EXPECT_EQ(items(name), numbers(10, 99)) << name;
    for (QComboBox* list : dialog.findChildren<QComboBox*>())
        EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
}

TEST_F(StatsEditorTest, EmptyCountryTableKeepsTheNationality)
{
    // With no items the list has no selection even though the stored 0 would otherwise be a valid
    // position. OK must then skip the field; storing the index -1 in a byte would give 255.
    SetCountries({});
    Player().NationalityIndex = 0;
    {
        editors::frmPlayerStatsEditor dialog(nullptr);
        dialog.show();
        EXPECT_EQ(List(dialog, "NationalityCombo")->count(), 0);
        Click(dialog, "CmdOK");
    }
    EXPECT_EQ(Player().NationalityIndex, 0);
}

TEST_F(StatsEditorTest, Layout)
{
    editors::frmPlayerStatsEditor dialog(nullptr);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.Client()->size(), QSize(420, 235));
    EXPECT_EQ(dialog.size(), QSize(422, 237));  // and the single border

    struct Control {
        const char* Name;
        QRect Geometry;
        const char* Caption;
    };
    const Control controls[] = {
        {"Label17", {12, 12, 33, 17}, "Age"},
        {"AgeCombo", {64, 8, 53, 21}, nullptr},
        {"Label1", {128, 12, 64, 17}, "Nationality"},
        {"NationalityCombo", {196, 8, 216, 21}, nullptr},
        {"Label20", {12, 40, 53, 17}, "Position"},
        {"PositionCombo", {72, 36, 141, 21}, nullptr},
        {"Label12", {224, 40, 81, 17}, "Preferred foot"},
        {"FootCombo", {304, 36, 109, 21}, nullptr},
        {"Label14", {12, 68, 77, 17}, "Temperament"},
        {"TemperamentCombo", {96, 64, 161, 21}, nullptr},
        {"Line1", {8, 92, 404, 1}, nullptr},
        {"Label9", {8, 100, 57, 17}, "Pace"},
        {"PaceCombo", {148, 100, 60, 21}, nullptr},
        {"Label10", {8, 124, 57, 17}, "Strength"},
        {"StrengthCombo", {148, 124, 60, 21}, nullptr},
        {"Label11", {8, 148, 57, 17}, "Flair"},
        {"FlairCombo", {148, 148, 60, 21}, nullptr},
        {"Label4", {8, 172, 57, 17}, "Handling"},
        {"HandlingCombo", {148, 172, 60, 21}, nullptr},
        {"Label15", {220, 104, 57, 17}, "Tackling"},
        {"TacklingCombo", {352, 99, 60, 21}, nullptr},
        {"Label13", {220, 128, 57, 17}, "Passing"},
        {"PassingCombo", {352, 123, 60, 21}, nullptr},
        {"Label7", {220, 151, 57, 17}, "Shooting"},
        {"ShootingCombo", {352, 147, 60, 21}, nullptr},
        {"Label6", {220, 176, 57, 17}, "Heading"},
        {"HeadingCombo", {352, 171, 60, 21}, nullptr},
        {"CmdCancel", {4, 204, 207, 24}, "Cancel"},
        {"CmdOK", {216, 204, 197, 24}, "OK"},
    };
    for (const Control& c : controls) {
        auto* w = dialog.Client()->findChild<QWidget*>(QLatin1String(c.Name));
        ASSERT_NE(w, nullptr) << c.Name;
        EXPECT_EQ(w->parentWidget(), dialog.Client()) << c.Name;
        EXPECT_EQ(w->geometry(), c.Geometry) << c.Name;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text().toStdString(), c.Caption);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text().toStdString(), c.Caption);
            EXPECT_FALSE(button->autoDefault() || button->isDefault()) << c.Name;
        }
        EXPECT_EQ(w->font().family(), "MS Sans Serif") << c.Name;
        EXPECT_EQ(w->font().pixelSize(), 11) << c.Name;  // 8.25 points
    }
    EXPECT_EQ(dialog.findChild<QWidget*>("Line1")->palette().color(QPalette::Window), QColor(128, 128, 128));

    const QStringList tabOrder = {"PositionCombo", "FootCombo",     "TemperamentCombo", "NationalityCombo",
                                  "CmdCancel",     "CmdOK",         "AgeCombo",         "HandlingCombo",
                                  "HeadingCombo",  "ShootingCombo", "PassingCombo",     "TacklingCombo",
                                  "FlairCombo",    "StrengthCombo", "PaceCombo"};
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PositionCombo");
    QStringList visited;
    for (int i = 0; i < tabOrder.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, tabOrder);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "PositionCombo");

    // Neither Enter nor Escape closes it; Enter presses a focused button.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    const data::Player before = Player();
    QTest::keyClick(List(dialog, "AgeCombo"), Qt::Key_Down);
    dialog.findChild<QPushButton*>("CmdOK")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Player().Age, before.Age + 1);
}

TEST_F(StatsEditorTest, EditStatsOpensModallyOnTheOwnerAndKeepsWhatOKStored)
{
    QWidget owner;
    // The owner sits away from the screen's corner and is larger than the dialog, so the
    // comparison of centres below is not met by a dialog left at the origin.
    owner.setGeometry(100, 80, 640, 480);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    // Opening blocks in the modal loop, so the second function does its checks and clicks while
    // the dialog is up. It must close the dialog, or the first call would not return.
    bool sawDialog = WithModalDialog([&] { editors::OpenStatsEditor(&owner); },
                                     [&](QWidget* dialog) {
                                         EXPECT_EQ(dialog->objectName(), "frmPlayerStatsEditor");
                                         EXPECT_EQ(dialog->frameGeometry().center(), owner.frameGeometry().center());
                                         auto* age = dialog->findChild<QComboBox*>("AgeCombo");
                                         QTest::keyClick(age, Qt::Key_Down);
                                         QTest::mouseClick(dialog->findChild<QPushButton*>("CmdOK"), Qt::LeftButton);
                                     });
    // If no dialog appeared, the checks inside the second function never ran; this stops the test
    // from passing on their absence.
    ASSERT_TRUE(sawDialog);
    EXPECT_EQ(Player().Age, 28);

    sawDialog = WithModalDialog([&] { editors::OpenStatsEditor(&owner); },
                                [&](QWidget* dialog) {
                                    // A new dialog starts from the record, so it shows the 28 that
                                    // OK stored the first time. Cancel then keeps that value.
                                    EXPECT_EQ(dialog->findChild<QComboBox*>("AgeCombo")->currentText(), "28");
                                    QTest::mouseClick(dialog->findChild<QPushButton*>("CmdCancel"), Qt::LeftButton);
                                });
    ASSERT_TRUE(sawDialog);
    EXPECT_EQ(Player().Age, 28);
    // Both players were equal after SetUp, so player 1 serves as the reference, and the age is the
    // one difference left.
    EXPECT_EQ(ChangedFields(data::Players[1], data::Players[2]), "Age");
}

TEST_F(StatsEditorTest, NoPlayerSelectedOpensNothing)
{
    // With two players the valid numbers are 1 and 2; these are the values just below and just
    // above, and a negative one. Should a dialog open anyway, the second function closes it, so
    // the test fails instead of hanging.
    for (int32_t selected : {0, 3, -1}) {
        editors::SelectedPlayer = selected;
        EXPECT_FALSE(WithModalDialog([] { editors::OpenStatsEditor(nullptr); }, [](QWidget* d) { d->close(); }));
    }
}

}  // namespace
