#include "editors/player_face_editor.h"

#include "data/shared_values.h"
#include "data/tables.h"
#include "editors/player_editors.h"
#include "platform/group_frame.h"
#include "platform/option_button.h"
#include "platform/persistent_surface.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace editors {

namespace {

constexpr QSize ClientSize(432, 205);
constexpr QSize PhotoSize(130, 128);

QFont RowFont()
{
    return EditorDialog::SansSerif(9.75, true);
}
QFont FrameFont()
{
    return EditorDialog::SansSerif(8.25, true);
}

QRadioButton* NewOption(QWidget* parent, const QString& name, QRect geometry, const char* caption)
{
    // The whole rectangle of the layout takes the click.
    auto* option = new platform::OptionButton(QString::fromUtf8(caption), parent);
    option->setObjectName(name);
    option->setGeometry(geometry);
    option->setFont(EditorDialog::DialogFont());
    return option;
}

QGroupBox* NewFrame(QWidget* parent, const char* name, QRect geometry, const char* caption)
{
    // Drawn as a Windows group box: the caption on the top edge.
    auto* frame = new platform::GroupFrame(QString::fromUtf8(caption), parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFont(FrameFont());
    return frame;
}

}  // namespace

frmPlayerFaceEditor::frmPlayerFaceEditor(QWidget* owner) : EditorDialog(owner, ClientSize)
{
    setObjectName(QStringLiteral("frmPlayerFaceEditor"));
    LoadBuiltInCollections(Collections);
    CreateControls();
    // Connected before the record is loaded, so that the selections LoadFace causes run the
    // handlers. That is how a player with grey hair opens with "Long Hair" disabled.
    ConnectControls();
    FormLoad();
}

void frmPlayerFaceEditor::CreateControls()
{
    QWidget* client = Client();
    // One row per face part, top to bottom: label, "<" and ">".
    const char* const rows[] = {"Hair", "Eyes", "Nose", "Mouth", "Chin", "Beard"};
    const char* const labelNames[] = {"Label1", "Label2", "Label6", "Label5", "Label4", "Label3"};
    for (int k = 0; k < 6; ++k) {
        NewLabel(client, QLatin1String(labelNames[k]), {8, 5 + 24 * k, 41, 17}, rows[k])->setFont(RowFont());
    }
    for (int i = 0; i < 12; ++i) {
        const int k = i / 2;
        const bool down = i % 2 == 0;
        AppButton[size_t(i)] = NewButton(client, QStringLiteral("AppButton%1").arg(i),
                                         {down ? 56 : 224, 5 + 24 * k, 25, 21}, down ? "<" : ">", RowFont());
    }

    Photo = new platform::PersistentSurface(PhotoSize, client);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->move(89, 13);
    Photo->setFocusPolicy(Qt::StrongFocus);
    // A new picture box shows its background colour until the first picture.
    Photo->Surface().fill(palette().color(QPalette::Button));

    BackCombo = NewList(client, "BackCombo", {8, 149, 113, 21});
    RaceCombo = NewList(client, "RaceCombo", {129, 149, 121, 21});

    Frame1 = NewFrame(client, "Frame1", {256, 5, 169, 57}, "Hair Length");
    HairLength[0] = NewOption(Frame1, QStringLiteral("HairLength0"), {8, 16, 145, 17}, "Short Hair");
    HairLength[1] = NewOption(Frame1, QStringLiteral("HairLength1"), {8, 32, 137, 17}, "Long Hair");

    // The colour buttons belong to the window and only lie over Frame2, so
    // they are made after it.
    Frame2 = NewFrame(client, "Frame2", {256, 69, 169, 102}, "Hair Colour");
    const char* const colours[] = {"Black", "Grey", "Brown", "Red", "Blonde"};
    const int widths[] = {81, 121, 137, 121, 137};
    for (int i = 0; i < 5; ++i)
        HairColour[size_t(i)] =
            NewOption(client, QStringLiteral("HairColour%1").arg(i), {264, 85 + 16 * i, widths[i], 17}, colours[i]);

    CmdCancel = NewButton(client, QStringLiteral("CmdCancel"), {6, 175, 207, 24}, "Cancel");
    CmdOK = NewButton(client, QStringLiteral("CmdOK"), {222, 175, 201, 24}, "OK");

    std::vector<QWidget*> tabOrder = {Photo, BackCombo, RaceCombo};
    tabOrder.insert(tabOrder.end(), AppButton.begin(), AppButton.end());
    tabOrder.insert(tabOrder.end(), HairColour.begin() + 1, HairColour.end());
    tabOrder.insert(tabOrder.end(), {HairLength[0], HairLength[1], HairColour[0], CmdOK, CmdCancel});
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Photo->setFocus();
}

void frmPlayerFaceEditor::ConnectControls()
{
    // Each group lets one button be selected; none is when the window opens.
    auto* colourGroup = new QButtonGroup(this);
    auto* lengthGroup = new QButtonGroup(this);
    for (int16_t i = 0; i < 5; ++i) {
        colourGroup->addButton(HairColour[size_t(i)], i);
        // toggled, unlike clicked, also reports selections made by setChecked, which the rules
        // depend on. It fires for the button that loses the selection too, and the test drops that
        // call.
        connect(HairColour[size_t(i)], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                HairColourClick(i);
        });
    }
    for (int16_t i = 0; i < 2; ++i) {
        lengthGroup->addButton(HairLength[size_t(i)], i);
        connect(HairLength[size_t(i)], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                HairLengthClick(i);
        });
    }
    for (int16_t i = 0; i < 12; ++i)
        connect(AppButton[size_t(i)], &QPushButton::clicked, this, [this, i] { AppButtonClick(i); });
    // A list that loses its selection (only FillCombos does that) runs nothing.
    connect(BackCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            BackComboClick();
    });
    connect(RaceCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            RaceComboClick();
    });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancelClick(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOKClick(); });
}

void frmPlayerFaceEditor::CmdCancelClick()
{
    reject();
}

void frmPlayerFaceEditor::CmdOKClick()
{
    SaveFace();
    accept();
}

// UpdateControls looks up Hair and selects list items, so the tables and the lists are filled
// before the record is loaded.
void frmPlayerFaceEditor::FormLoad()
{
    InitHairTables();
    FillCombos();
    LoadFace();
}

// All nine bytes are copied before the first draw, because the handlers it sets off already work
// on the whole model. SelectedPlayer is read again in SaveFace and must keep its value while the
// dialog is open.
void frmPlayerFaceEditor::LoadFace()
{
    const data::Player& player = data::Players[size_t(SelectedPlayer)];
    FaceBackground = player.BackgroundIndex;
    FaceRace = player.RaceIndex;
    FaceHairStyle = player.HairStyleIndex;
    FaceHairColour = player.HairColourIndex;
    FaceEyes = player.EyesIndex;
    FaceNose = player.NoseIndex;
    FaceMouth = player.MouthIndex;
    FaceChin = player.ChinIndex;
    FaceBeard = player.BeardIndex;
    DrawFace();
}

void frmPlayerFaceEditor::DrawFace()
{
    UpdateControls();
    const PhotofitFace face{FaceRace,  FaceHairColour, FaceHairStyle, FaceEyes,      FaceChin,
                            FaceMouth, FaceNose,       FaceBeard,     FaceBackground};
    ComposePhotofit(Photo->Surface(), face, Collections, Hair, data::GraphicsPath, tmpImage, Files);
    ++Compositions;
    Photo->RepaintNow();
}

// Stores the model as the rules left it, which can differ from the record even if the user touched
// nothing: race 1 with hair colour 3 becomes colour 0 during loading, and OK saves that 0.
void frmPlayerFaceEditor::SaveFace()
{
    data::Player& player = data::Players[size_t(SelectedPlayer)];
    player.BackgroundIndex = FaceBackground;
    player.RaceIndex = FaceRace;
    player.HairStyleIndex = FaceHairStyle;
    player.HairColourIndex = FaceHairColour;
    player.EyesIndex = FaceEyes;
    player.NoseIndex = FaceNose;
    player.MouthIndex = FaceMouth;
    player.ChinIndex = FaceChin;
    player.BeardIndex = FaceBeard;
}

void frmPlayerFaceEditor::FillCombos()
{
    // A list that receives its first item selects it; the lists are to be
    // left without a selection, and filling them is no user's choice.
    const QSignalBlocker blockBack(BackCombo);
    const QSignalBlocker blockRace(RaceCombo);
    // The caption counts from 1, but the item's position is what gets stored: "Background 1" is
    // BackgroundIndex 0.
    for (int i = 1; i <= 8; ++i)
        BackCombo->addItem(QStringLiteral("Background %1").arg(i));
    RaceCombo->addItems({"Caucasian", "Afro-Caribbean", "Asian", "Oriental", "Latin"});
    // With item 0 left selected, loading a player of race 0 would change nothing, send no signal
    // and skip the race rules. The blockers end with this function, so LoadFace's selections do
    // signal.
    BackCombo->setCurrentIndex(-1);
    RaceCombo->setCurrentIndex(-1);
}

// The order follows the dependencies: selecting a race may reset the colour, and selecting grey
// may reset the style, so each line reads its field after the earlier handlers are done. Colour
// and race index arrays directly and must be 0 to 4.
void frmPlayerFaceEditor::UpdateControls()
{
    BackCombo->setCurrentIndex(FaceBackground);
    RaceCombo->setCurrentIndex(FaceRace);
    HairColour[FaceHairColour]->setChecked(true);
    if (FaceHairStyle > Hair.LastShortHair[FaceRace])
        HairLength[1]->setChecked(true);
    else
        HairLength[0]->setChecked(true);
}

// The connection filters out position -1, which would turn into 255 here.
void frmPlayerFaceEditor::BackComboClick()
{
    FaceBackground = uint8_t(BackCombo->currentIndex());
    DrawFace();
}

// The rules come before the redraw because grey can replace a long style, and the picture should
// show the replacement.
void frmPlayerFaceEditor::HairColourClick(int16_t index)
{
    FaceHairColour = uint8_t(index);
    ApplyHairColourRules();
    DrawFace();
}

// Styles 0 to S are short and S + 1 to L are long. With S = 4 and L = 9, "Long Hair" turns style 2
// into 5 and leaves 7 alone, while "Short Hair" turns 7 into 0.
void frmPlayerFaceEditor::HairLengthClick(int16_t index)
{
    const uint8_t S = Hair.LastShortHair[FaceRace];
    const uint8_t L = Hair.LastLongHair[FaceRace];
    uint8_t& s = FaceHairStyle;
    if (index == 0) {
        if (s > S)
            s = 0;  // the race's first short style
    } else {
        if (s > L || s <= S)
            s = uint8_t(S + 1);  // the race's first long style; a long style stays
    }
    DrawFace();
}

void frmPlayerFaceEditor::RaceComboClick()
{
    FaceRace = uint8_t(RaceCombo->currentIndex());
    ApplyRaceRules();
    DrawFace();
}

void frmPlayerFaceEditor::ApplyHairColourRules()
{
    if (FaceHairColour == 1) {
        // Grey hair has no long styles.
        HairLength[1]->setEnabled(false);
        // If long hair was selected, this runs HairLengthClick(0), which moves the style to 0 and
        // redraws. If short hair was already selected, no signal is sent and the style stays.
        HairLength[0]->setChecked(true);
    } else {
        HairLength[1]->setEnabled(true);
    }
}

void frmPlayerFaceEditor::ApplyRaceRules()
{
    // A style number the new race also has stays, short or long.
    if (FaceHairStyle > Hair.LastLongHair[FaceRace])
        FaceHairStyle = 0;
    // Colours 2 to 4 are all enabled first, so that nothing disabled for the previous race carries
    // over. Black and grey are open to every race and are not touched.
    for (int i = 2; i <= 4; ++i)
        HairColour[size_t(i)]->setEnabled(true);
    // The colour is reset here and selected by the next UpdateControls.
    switch (FaceRace) {
    case 1:  // "Afro-Caribbean", "Asian", "Oriental": black or grey
    case 2:
    case 3:
        if (FaceHairColour > 1)
            FaceHairColour = 0;
        for (int i = 2; i <= 4; ++i)
            HairColour[size_t(i)]->setEnabled(false);
        break;
    case 4:  // "Latin": black, grey or brown
        // Brown (2) stays, while red (3) and blonde (4) fall back to black (0).
        if (FaceHairColour > 2)
            FaceHairColour = 0;
        HairColour[3]->setEnabled(false);
        HairColour[4]->setEnabled(false);
        break;
    default:  // "Caucasian": all five
        break;
    }
}

void frmPlayerFaceEditor::AppButtonClick(int16_t index)
{
    // Even elements step down, odd ones up; each wrap is an equality test
    // with the end value, and any other value steps by one.
    const bool up = index % 2 == 1;
    // last is the highest value, itself included. For the eyes, with last = 4, ">" takes 4 to 0
    // and "<" takes 0 to 4.
    const auto step = [up](uint8_t& value, uint8_t last) {
        if (up)
            value = value == last ? 0 : uint8_t(value + 1);
        else
            value = value == 0 ? last : uint8_t(value - 1);
    };
    switch (index / 2) {
    case 0: {
        // Within the range the selected length button names.
        const uint8_t S = Hair.LastShortHair[FaceRace];
        const uint8_t L = Hair.LastLongHair[FaceRace];
        uint8_t& s = FaceHairStyle;
        if (HairLength[0]->isChecked()) {
            step(s, S);
        } else if (up) {
            // The long range does not begin at 0, so step cannot serve it. With S = 4 and L = 9,
            // ">" takes 9 to 5 and "<" takes 5 to 9, and the style never slips into the short
            // range.
            s = s == L ? uint8_t(S + 1) : uint8_t(s + 1);
        } else {
            s = s == S + 1 ? L : uint8_t(s - 1);
        }
        break;
    }
    case 1: step(FaceEyes, 4); break;
    case 2: step(FaceNose, 5); break;
    case 3: step(FaceMouth, 6); break;
    case 4: step(FaceChin, 11); break;
    case 5: step(FaceBeard, 6); break;
    default: return;
    }
    DrawFace();
}

void frmPlayerFaceEditor::InitHairTables()
{
    // The qualification is needed: the bare name would find this member, which takes no argument,
    // and hide the namespace function.
    editors::InitHairTables(Hair);
}

}  // namespace editors
