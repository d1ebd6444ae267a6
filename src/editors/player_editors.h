#pragma once
// The two modal player editors, as the main window's "Edit Face" and
// "Edit Stats" buttons open them.
#include "data/player.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace editors {

// Position in Players (1-based) of the player handed to a player editor; the
// main window sets it just before it opens one.
extern int32_t SelectedPlayer;

// Each shows its dialog modally, centred on owner, for Players(SelectedPlayer)
// and returns when the dialog has closed.
void OpenFaceEditor(QWidget* owner);
void OpenStatsEditor(QWidget* owner);

// Why the face editor cannot show a player's face (a race or hair colour
// outside 0 to 4, a background outside 0 to 7), in the user's words with the
// value and the values the editor knows; empty when it can. OpenFaceEditor shows this text in a message and
// opens no dialog.
QString FaceOutsideLimits(const data::Player& player);

}  // namespace editors
