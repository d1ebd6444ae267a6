#include "editors/player_editors.h"

#include "data/tables.h"
#include "editors/player_face_editor.h"
#include "editors/player_stats_editor.h"

#include <QMessageBox>

namespace editors {

int32_t SelectedPlayer = 0;

namespace {

bool SelectedPlayerExists()
{
    return SelectedPlayer >= 1 && SelectedPlayer <= data::PlayerCount && size_t(SelectedPlayer) < data::Players.size();
}

}  // namespace

QString FaceOutsideLimits(const data::Player& player)
{
    struct Limit {
        const char* What;  // in the user's words
        uint8_t Value;
        uint8_t Last;
    };
    // Without a race or hair colour there is no hair table or collection to
    // look the face up in, and the lists cannot show these values.
    const Limit limits[] = {
        {"race", player.RaceIndex, 4},
        {"hair colour", player.HairColourIndex, 4},
        {"background", player.BackgroundIndex, 7},
    };
    for (const Limit& limit : limits) {
        if (limit.Value > limit.Last)
            return QStringLiteral(
                       "This player's %1 (%2) is not one the face editor knows (0 to %3), so the face "
                       "cannot be edited.")
                .arg(QLatin1String(limit.What))
                .arg(limit.Value)
                .arg(limit.Last);
    }
    return {};
}

void OpenFaceEditor(QWidget* owner)
{
    if (!SelectedPlayerExists())
        return;
    const QString problem = FaceOutsideLimits(data::Players[size_t(SelectedPlayer)]);
    if (!problem.isEmpty()) {
        QMessageBox::warning(owner, owner ? owner->window()->windowTitle() : QString(), problem);
        return;
    }
    frmPlayerFaceEditor dialog(owner);
    dialog.exec();
}

void OpenStatsEditor(QWidget* owner)
{
    // The face limits are not checked here, so a player refused by the face editor can still be
    // opened.
    if (!SelectedPlayerExists())
        return;
    frmPlayerStatsEditor dialog(owner);
    dialog.exec();
}

}  // namespace editors
