#pragma once
// A save builds every file in memory first and only then touches the disk,
// replacing each file atomically; a file that fails is reported and the save
// goes on with the next one.
#include "platform/files/replace_file.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace data {

using platform::files::FileFailure;

// An allocator whose containers leave the elements that resize() adds
// default-initialised: for bytes, not written at all.
template <class T>
struct NoZeroFill : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = NoZeroFill<U>;
    };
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
};

// A file's new contents. A save writes every byte it keeps, so growing the
// storage does not zero it first: a first save would otherwise clear its
// megabytes only to write over them.
struct FileBytes : std::vector<uint8_t, NoZeroFill<uint8_t>> {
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
