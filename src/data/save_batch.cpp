#include "data/save_batch.h"

#include "data/data_files.h"
#include "data/shared_values.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace data {
namespace {
constexpr size_t HugePage = size_t(2) << 20;
// From a quarter of a huge page on, a room is rounded up to whole huge
// pages: the full database's three large files then take 8 MB for their
// 4.7 MB, and their first save about 900 fewer faults.
constexpr size_t HugeRoom = HugePage / 4;
}  // namespace

void* AllocateStaging(size_t bytes)
{
    if (bytes < HugeRoom)
        return ::operator new(bytes);
    const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    void* room = std::aligned_alloc(HugePage, rounded);
    if (!room)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: where huge pages are off or none is free, the room takes
    // ordinary pages.
    ::madvise(room, rounded, MADV_HUGEPAGE);
#endif
    return room;
}

void FreeStaging(void* room, size_t bytes) noexcept
{
    if (bytes < HugeRoom)
        ::operator delete(room);
    else
        std::free(room);
}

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
