#include "data/save_batch.h"

#include "data/data_files.h"
#include "data/shared_values.h"

namespace data {

std::vector<FileFailure> WriteSaveBatch(const SaveBatch& batch)
{
    std::vector<FileFailure> failures;
    // Under the lock no other program saves here: a temporary file of one of
    // these files can only be what an interrupted save left.
    const auto& lock = DataFolderLock();
    if (lock.Held() && lock.Folder() == DataPath) {
        std::vector<std::string> names;
        for (const auto& file : batch.Files)
            names.push_back(file.Name);
        platform::files::RemoveStaleTemporaries(DataPath, names);
    }
    for (const auto& file : batch.Files) {
        if (auto failure = platform::files::ReplaceFile(DataPath + file.Name, file.Bytes))
            failures.push_back(std::move(*failure));
    }
    return failures;
}

}  // namespace data
