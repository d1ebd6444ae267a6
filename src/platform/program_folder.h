#pragma once
// The folder of the running program: where its Data and Graphics folders lie.
#include <QString>

namespace platform {

// The folder that holds the executable, without a trailing separator. A test
// that runs the program's start routine on a folder of its own sets that
// folder instead.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);  // empty: the executable's folder again

}  // namespace platform
