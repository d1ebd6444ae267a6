#pragma once
// A Data folder written from a sample world and loaded again, with an edit
// in every writable table, and the bytes of every file before and after a
// save: what the fault, crash and environment tests start from.
#include "harness/scratch_files.h"

#include <map>
#include <string>
#include <vector>

namespace reliability {

enum class World { Small, Full };

struct SampleFolder {
    std::string Path;                  // with a trailing '/'
    std::map<std::string, Bytes> Old;  // every file as written, "Country.bin" included
    std::map<std::string, Bytes> New;  // the seven writable files as a save writes them
};

// The seven writable files in the order a save writes them.
const std::vector<std::string>& SaveOrder();

// Writes the world into folder (which must exist), sets data::DataPath to
// it, loads it with LoadDataFiles and edits a name in every writable table,
// so that each file's new contents differ from its old ones.
SampleFolder PrepareSampleFolder(const std::string& folder, World world = World::Small);

// Puts the old contents back into every data file; other files stay.
void RestoreOld(const SampleFolder& sample);

}  // namespace reliability
