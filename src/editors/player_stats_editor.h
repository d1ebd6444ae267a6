#pragma once
// frmPlayerStatsEditor: the modal dialog for thirteen statistics of
// Players(SelectedPlayer) - age, nationality, position, preferred foot,
// temperament, pace, strength, flair and five skills - each picked from a
// drop-down list whose item position codes the stored byte. OK writes the
// thirteen fields back into the record in memory; Cancel leaves it.
//
// A stored value that its list cannot show leaves that list without a
// selection, and OK then keeps the stored value. Two values are corrected
// instead: a physical value below 25 shows (and OK stores) 25, and a
// preferred foot other than 0 or 1 shows (and OK stores) "Right", 0.
#include "editors/editor_dialog.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace data {
struct Player;
}  // namespace data

namespace editors {

class frmPlayerStatsEditor : public EditorDialog {
public:
    explicit frmPlayerStatsEditor(QWidget* owner);

    // What a list shows for a stored value it has no item for.
    enum class OutOfList {
        NoSelection,     // nothing, and OK keeps the stored value
        LowShowsFirst,   // a value below the first shows (and OK stores) the first
        HighShowsFirst,  // a value past the last item shows (and OK stores) the first
    };

private:
    void CmdOKClick();
    void CmdCancelClick();
    void FormLoad();
    void FillStatLists();
    void LoadStats();
    void SaveStats();

    void CreateControls();

    // One statistic: its list, its field of the record, the value of the
    // list's first item (each item one more) and what the list shows for a
    // value it has no item for. LoadStats and SaveStats both run this table.
    struct StatList {
        QComboBox* List;
        uint8_t data::Player::*Field;
        int First;
        OutOfList WhenOutside;
    };
    std::array<StatList, 13> StatLists() const;

    // The first values of the skill lists (tackling, passing, shooting,
    // heading) and of the physical lists (pace, strength, flair).
    uint8_t LowestSkill = 0;
    uint8_t LowestPhysical = 0;

    QComboBox* AgeCombo = nullptr;
    QComboBox* NationalityCombo = nullptr;
    QComboBox* PositionCombo = nullptr;
    QComboBox* FootCombo = nullptr;
    QComboBox* TemperamentCombo = nullptr;
    QComboBox* PaceCombo = nullptr;
    QComboBox* StrengthCombo = nullptr;
    QComboBox* FlairCombo = nullptr;
    QComboBox* HandlingCombo = nullptr;
    QComboBox* TacklingCombo = nullptr;
    QComboBox* PassingCombo = nullptr;
    QComboBox* ShootingCombo = nullptr;
    QComboBox* HeadingCombo = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOK = nullptr;
};

}  // namespace editors
