#pragma once
// The folder of the running program: where its Data and Graphics folders lie.
// It is kept as the bytes the system names it with, never decoded, so that a
// folder whose name is not valid in any text encoding still works.
#include <string>

namespace platform {

// The folder that holds the executable, without a trailing separator, as the
// system reports the running executable's path. A test that runs the
// program's start routine on a folder of its own sets that folder instead.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);  // empty: the executable's folder again

}  // namespace platform
