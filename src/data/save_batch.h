#pragma once
// A save builds every file in memory first and only then touches the disk,
// replacing each file atomically; a file that fails is reported and the save
// goes on with the next one.
#include "platform/files/replace_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

using platform::files::FileFailure;

struct SaveBatch {
    struct File {
        std::string Name;  // e.g. "Clubs.bin"
        std::vector<uint8_t> Bytes;
    };
    std::vector<File> Files;
};

// Replaces each file of the batch in DataPath, in the batch's order; returns
// the files that were not saved, with the call, the path it was made on and
// the system's reason. While the Data folder's lock is held, the temporary
// files that an interrupted save of these files left are removed first.
std::vector<FileFailure> WriteSaveBatch(const SaveBatch& batch);

}  // namespace data
