/*
 * Builds a dialog of drop-down lists for a player's figures and maps each list position to a
 * stored byte and back. One table, StatLists, ties every list to its field, its first value and
 * its treatment of values outside the list; LoadStats and SaveStats both walk it. The lists must
 * be filled before LoadStats, because a position can only be selected once its item exists. The
 * record changes only when OK runs SaveStats.
 */
#include "editors/player_stats_editor.h"

#include "data/tables.h"
#include "editors/player_editors.h"
#include "platform/code_page.h"

#include <QComboBox>
#include <QFrame>

namespace editors {

namespace {

constexpr QSize ClientSize(420, 235);

// The first ages and handling values of their lists.
constexpr int FirstAge = 16;
constexpr int FirstHandling = 10;
constexpr int LastNumber = 99;

// Both ends are included, so position p shows first + p: ages 16 to 44 make 29 items, and position
// 3 is 19.
void AddNumbers(QComboBox* list, int first, int last)
{
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
}

// Selects the position of value in a list that starts at first, or nothing
// where the list has no such position.
void SelectPosition(QComboBox* list, int value, int first, frmPlayerStatsEditor::OutOfList outside)
{
    using enum frmPlayerStatsEditor::OutOfList;
    // Computed as int, so a value below the list turns negative instead of wrapping. Pace 20 in a
    // list from 25 gives -5, which LowShowsFirst turns into position 0, showing 25.
    int position = value - first;
    if ((outside == LowShowsFirst && position < 0) || (outside == HighShowsFirst && position >= list->count()))
        position = 0;
    // A position the list lacks becomes -1, no selection. Age 50 gives position 34 of 29 items, so
    // the list shows nothing and WritePosition later leaves the 50 alone.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// The stored value of a list's selection: position + first. A list without a
// selection keeps field as it is.
void WritePosition(const QComboBox* list, uint8_t& field, int first)
{
    // The test keeps -1 from being stored as first - 1.
    if (list->currentIndex() >= 0)
        field = uint8_t(list->currentIndex() + first);
}

}  // namespace

// SelectedPlayer must already name an existing player, as LoadStats indexes the table without a
// check; OpenStatsEditor tests this before it creates the dialog.
frmPlayerStatsEditor::frmPlayerStatsEditor(QWidget* owner) : EditorDialog(owner, ClientSize)
{
    setObjectName(QStringLiteral("frmPlayerStatsEditor"));
    CreateControls();
    FormLoad();
}

void frmPlayerStatsEditor::CreateControls()
{
    QWidget* client = Client();
    NewLabel(client, "Label17", {12, 12, 33, 17}, "Age");
    AgeCombo = NewList(client, "AgeCombo", {64, 8, 53, 21});
    NewLabel(client, "Label1", {128, 12, 64, 17}, "Nationality");
    NationalityCombo = NewList(client, "NationalityCombo", {196, 8, 216, 21});
    NewLabel(client, "Label20", {12, 40, 53, 17}, "Position");
    PositionCombo = NewList(client, "PositionCombo", {72, 36, 141, 21});
    NewLabel(client, "Label12", {224, 40, 81, 17}, "Preferred foot");
    FootCombo = NewList(client, "FootCombo", {304, 36, 109, 21});
    NewLabel(client, "Label14", {12, 68, 77, 17}, "Temperament");
    TemperamentCombo = NewList(client, "TemperamentCombo", {96, 64, 161, 21});

    // The line from (8, 92) to (412, 92), its end point not drawn.
    auto* line1 = new QFrame(client);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(8, 92, 404, 1);
    line1->setFrameShape(QFrame::NoFrame);
    // The fill is what draws the line: a frameless widget one pixel high, painted in its grey
    // Window colour. Without it the palette set below would not show.
    line1->setAutoFillBackground(true);
    QPalette grey = line1->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    line1->setPalette(grey);

    NewLabel(client, "Label9", {8, 100, 57, 17}, "Pace");
    PaceCombo = NewList(client, "PaceCombo", {148, 100, 60, 21});
    NewLabel(client, "Label10", {8, 124, 57, 17}, "Strength");
    StrengthCombo = NewList(client, "StrengthCombo", {148, 124, 60, 21});
    NewLabel(client, "Label11", {8, 148, 57, 17}, "Flair");
    FlairCombo = NewList(client, "FlairCombo", {148, 148, 60, 21});
    NewLabel(client, "Label4", {8, 172, 57, 17}, "Handling");
    HandlingCombo = NewList(client, "HandlingCombo", {148, 172, 60, 21});
    NewLabel(client, "Label15", {220, 104, 57, 17}, "Tackling");
    TacklingCombo = NewList(client, "TacklingCombo", {352, 99, 60, 21});
    NewLabel(client, "Label13", {220, 128, 57, 17}, "Passing");
    PassingCombo = NewList(client, "PassingCombo", {352, 123, 60, 21});
    NewLabel(client, "Label7", {220, 151, 57, 17}, "Shooting");
    ShootingCombo = NewList(client, "ShootingCombo", {352, 147, 60, 21});
    NewLabel(client, "Label6", {220, 176, 57, 17}, "Heading");
    HeadingCombo = NewList(client, "HeadingCombo", {352, 171, 60, 21});
    CmdCancel = NewButton(client, "CmdCancel", {4, 204, 207, 24}, "Cancel");
    CmdOK = NewButton(client, "CmdOK", {216, 204, 197, 24}, "OK");

    // Only the two buttons are connected. The lists run no handler, so filling them and selecting
    // in code has no side effects, and choices are read when OK is pressed.
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOKClick(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancelClick(); });

    QWidget* const tabOrder[] = {PositionCombo, FootCombo,     TemperamentCombo, NationalityCombo, CmdCancel,
                                 CmdOK,         AgeCombo,      HandlingCombo,    HeadingCombo,     ShootingCombo,
                                 PassingCombo,  TacklingCombo, FlairCombo,       StrengthCombo,    PaceCombo};
    // setTabOrder links one pair at a time, so going through the array in order builds the whole
    // chain.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    PositionCombo->setFocus();
}

void frmPlayerStatsEditor::CmdOKClick()
{
    // Values first shown as a replacement are saved too: a Pace of 20 shown as 25 becomes 25 on
    // OK, even if the user touched nothing.
    SaveStats();
    accept();
}

void frmPlayerStatsEditor::CmdCancelClick()
{
    reject();
}

void frmPlayerStatsEditor::FormLoad()
{
    // Both limits must be set before the next two calls, which use them as the first number of
    // their lists and as the offset between position and value.
    LowestSkill = 10;
    LowestPhysical = 25;
    FillStatLists();
    LoadStats();
}

void frmPlayerStatsEditor::FillStatLists()
{
    AgeCombo->clear();
    AddNumbers(AgeCombo, FirstAge, 44);

    // Countries is read from element 1, so position 0 shows Countries[1]. NationalityIndex is
    // stored as the position, with offset 0, and is therefore one less than the element number.
    NationalityCombo->clear();
    for (int32_t i = 1; i <= data::CountryCount; ++i)
        NationalityCombo->addItem(platform::FromAnsi(data::Countries[size_t(i)].Nationality.Text));

    PositionCombo->clear();
    PositionCombo->addItems({"GoalKeeper", "Defender", "Midfielder", "Attacker"});

    FootCombo->clear();
    FootCombo->addItems({"Right", "Left"});

    // Ten codes: 4 and 5 both read "Average".
    TemperamentCombo->clear();
    // The item order is the stored code. Both "Average" items have to stay, or the codes from 5 up
    // would shift and a stored 5 could not be kept apart from 4.
    TemperamentCombo->addItems({"Extremely laidback", "Very laidback", "Laidback", "Quite laidback", "Average",
                                "Average", "Quite aggressive", "Aggressive", "Very aggressive",
                                "Extremely aggressive"});

    // Each list runs from its lowest value to 99, which makes 75 items when the lowest is 25.
    for (QComboBox* list : {PaceCombo, StrengthCombo, FlairCombo}) {
        list->clear();
        AddNumbers(list, LowestPhysical, LastNumber);
    }
    HandlingCombo->clear();
    AddNumbers(HandlingCombo, FirstHandling, LastNumber);
    for (QComboBox* list : {TacklingCombo, PassingCombo, ShootingCombo, HeadingCombo}) {
        list->clear();
        AddNumbers(list, LowestSkill, LastNumber);
    }
}

// The first value in each row must equal the first number FillStatLists puts in that list;
// otherwise loading and saving would shift the figure. The table is built on each call from the
// current limits. PreferredFoot is the one field whose high values fall back to the first item: a
// 2 shows "Right" and is saved as 0.
std::array<frmPlayerStatsEditor::StatList, 13> frmPlayerStatsEditor::StatLists() const
{
    using data::Player;
    using enum OutOfList;
    return {{
        {AgeCombo, &Player::Age, FirstAge, NoSelection},
        {NationalityCombo, &Player::NationalityIndex, 0, NoSelection},
        {PositionCombo, &Player::Position, 0, NoSelection},
        {FootCombo, &Player::PreferredFoot, 0, HighShowsFirst},
        {TemperamentCombo, &Player::Temperament, 0, NoSelection},
        {PaceCombo, &Player::Pace, LowestPhysical, LowShowsFirst},
        {StrengthCombo, &Player::Strength, LowestPhysical, LowShowsFirst},
        {FlairCombo, &Player::Flair, LowestPhysical, LowShowsFirst},
        {HandlingCombo, &Player::Handling, FirstHandling, NoSelection},
        {TacklingCombo, &Player::Tackling, LowestSkill, NoSelection},
        {PassingCombo, &Player::Passing, LowestSkill, NoSelection},
        {ShootingCombo, &Player::Shooting, LowestSkill, NoSelection},
        {HeadingCombo, &Player::Heading, LowestSkill, NoSelection},
    }};
}

void frmPlayerStatsEditor::LoadStats()
{
    const data::Player& player = data::Players[size_t(SelectedPlayer)];
    for (const StatList& stat : StatLists())
        SelectPosition(stat.List, player.*stat.Field, stat.First, stat.WhenOutside);
}

// Reads SelectedPlayer again, so it must not change while the dialog is open, or the figures would
// go to another player's record.
void frmPlayerStatsEditor::SaveStats()
{
    data::Player& player = data::Players[size_t(SelectedPlayer)];
    for (const StatList& stat : StatLists())
        WritePosition(stat.List, player.*stat.Field, stat.First);
}

}  // namespace editors
