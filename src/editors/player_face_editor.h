#pragma once
// frmPlayerFaceEditor: the modal dialog for the photofit face of
// Players(SelectedPlayer). It copies the nine face bytes into its face model,
// shows the composed picture after every change, and OK copies the model
// back into the record in memory; Cancel discards it.
//
// The rules rest on the selection signals of the lists and option buttons: a
// selection made in code runs that control's handler exactly when the
// selection changes, nested, before the selecting call returns. So
// UpdateControls, which DrawFace runs first, may run further handlers, each
// ending in its own DrawFace; the outer steps then read the model as the
// handlers left it.
//
// The dialog expects RaceIndex and HairColourIndex 0 to 4 and BackgroundIndex
// 0 to 7 (OpenFaceEditor refuses other records); any other face byte is
// taken as it is.
#include "editors/editor_dialog.h"
#include "editors/face_collections.h"
#include "editors/face_hair_tables.h"
#include "editors/photofit_composition.h"
#include "platform/image_collection.h"

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace platform {
class PersistentSurface;
}  // namespace platform

namespace editors {

class frmPlayerFaceEditor : public EditorDialog {
public:
    explicit frmPlayerFaceEditor(QWidget* owner);

private:
    friend struct FaceEditorProbe;  // the tests' view of the model

    void CmdCancelClick();
    void CmdOKClick();
    void FormLoad();
    void LoadFace();
    void DrawFace();
    void SaveFace();
    void FillCombos();
    void UpdateControls();
    void BackComboClick();
    void HairColourClick(int16_t index);
    void HairLengthClick(int16_t index);
    void RaceComboClick();
    void ApplyHairColourRules();
    void ApplyRaceRules();
    void AppButtonClick(int16_t index);
    void InitHairTables();

    void CreateControls();
    void ConnectControls();

    // The face model: copies of the nine face bytes of the record.
    uint8_t FaceRace = 0;
    uint8_t FaceHairColour = 0;
    uint8_t FaceChin = 0;
    uint8_t FaceEyes = 0;
    uint8_t FaceHairStyle = 0;
    uint8_t FaceMouth = 0;
    uint8_t FaceNose = 0;
    uint8_t FaceBeard = 0;
    uint8_t FaceBackground = 0;

    HairTables Hair;
    FaceCollections Collections;
    platform::ImageCollection tmpImage;
    PhotofitFiles Files;   // BeardFile and HairFile of the last composition with bitmaps
    int Compositions = 0;  // how many times the picture has been composed

    std::array<QPushButton*, 12> AppButton{};
    platform::PersistentSurface* Photo = nullptr;
    QComboBox* BackCombo = nullptr;
    QComboBox* RaceCombo = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> HairLength{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 5> HairColour{};
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOK = nullptr;
};

}  // namespace editors
