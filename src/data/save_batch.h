#pragma once
// A save builds every file in memory first and only then touches the disk,
// replacing each file atomically; a file that fails is reported and the save
// goes on with the next one.
#include "platform/files/replace_file.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace data {

using platform::files::FileFailure;

// Room for staging a file's new contents (see StagingAllocator).
void* AllocateStaging(size_t bytes);
void FreeStaging(void* room, size_t bytes) noexcept;

// The allocator of a file's new contents. The elements that resize() adds
// are default-initialised: for bytes, not written at all. Large rooms are
// taken in huge pages where the system offers them, so that filling them
// takes a few page faults rather than one per 4 KB.
template <class T>
struct StagingAllocator {
    using value_type = T;

    StagingAllocator() = default;
    template <class U>
    StagingAllocator(const StagingAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n) { return static_cast<T*>(AllocateStaging(n * sizeof(T))); }
    void deallocate(T* room, size_t n) noexcept { FreeStaging(room, n * sizeof(T)); }

    template <class U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    friend bool operator==(const StagingAllocator&, const StagingAllocator&) { return true; }
};

// A file's new contents. A save writes every byte it keeps, so growing the
// storage does not zero it first: a first save would otherwise clear its
// megabytes only to write over them.
struct FileBytes : std::vector<uint8_t, StagingAllocator<uint8_t>> {
    FileBytes() = default;
    // For callers that build or keep a file's bytes in a std::vector.
    FileBytes(const std::vector<uint8_t>& bytes) : vector(bytes.begin(), bytes.end()) {}
    operator std::vector<uint8_t>() const { return {begin(), end()}; }
};

struct SaveBatch {
    struct File {
        std::string Name;  // e.g. "Clubs.bin"
        FileBytes Bytes;
    };
    std::vector<File> Files;
};

// Replaces each file of the batch in DataPath, in the batch's order; returns
// the files that were not saved, with the call, the path it was made on and
// the system's reason. While the Data folder's lock is held, the temporary
// files that an interrupted save of these files left are removed first.
std::vector<FileFailure> WriteSaveBatch(const SaveBatch& batch);

}  // namespace data
