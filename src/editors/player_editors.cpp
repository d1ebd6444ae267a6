#include "editors/player_editors.h"

namespace editors {

int32_t SelectedPlayer = 0;

// The dialogs are not built yet: the buttons open nothing.
void OpenFaceEditor(QWidget*) {}
void OpenStatsEditor(QWidget*) {}

}  // namespace editors
