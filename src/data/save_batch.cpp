/*
 * Replaces the batch's files one by one; files already replaced stay so when a later one fails.
 */
#include "data/save_batch.h"

#include "data/shared_values.h"

namespace data {

std::vector<FileFailure> WriteSaveBatch(const SaveBatch& batch)
{
    std::vector<FileFailure> failures;
    for (const auto& file : batch.Files) {
        // An empty result means success.
        if (auto failure = platform::files::ReplaceFile(DataPath + file.Name, file.Bytes))
            failures.push_back(std::move(*failure));
    }
    return failures;
}

}  // namespace data
