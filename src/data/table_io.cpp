/*
 * Keeps three maps keyed by file name that link loading to saving: whether the file opened, how
 * many bytes its load took, and the buffer of its last save. A load sets the first two, and a save
 * consults them before it takes the buffer out. The buffer comes back through KeepStagingBuffers,
 * so it has one holder at a time.
 */
#include "data/table_io.h"

#include "platform/files/system_calls.h"

#include <cstdint>
#include <map>
#include <string>

namespace data {
namespace {
std::map<std::string, bool> Loaded;
std::map<std::string, FileBytes, std::less<>> Staging;    // by file name
std::map<std::string, int64_t, std::less<>> LoadedSizes;  // by file name
}  // namespace

FileBytes TakeStagingBuffer(const char* fileName)
{
    FileBytes bytes;
    if (auto it = Staging.find(fileName); it != Staging.end())
        bytes = std::move(it->second);
    return bytes;
}

// With a capacity of 1000 and a need of 1200, 1500 bytes are reserved, but the size becomes 1200.
void GrowStagingBuffer(FileBytes& bytes, size_t size)
{
    if (bytes.size() >= size)
        return;
    // A buffer that was empty is made to measure; one that grows takes a
    // quarter more than it needs, as a file grows by renames.
    if (bytes.capacity() < size)
        bytes.reserve(bytes.capacity() == 0 ? size : size + size / 4);
    bytes.resize(size);
}

void NoteLoadedSize(const char* fileName, int64_t bytes)
{
    LoadedSizes[fileName] = bytes;
}

int64_t LoadedSize(const char* fileName)
{
    auto it = LoadedSizes.find(fileName);
    // SaveTable reads 0 as no known size and measures the records instead.
    return it != LoadedSizes.end() ? it->second : 0;
}

void KeepStagingBuffers(SaveBatch& batch)
{
    // Moving empties the batch's contents, so this must follow the writing of the files.
    for (auto& file : batch.Files)
        Staging[file.Name] = std::move(file.Bytes);
}

bool WasLoaded(const std::string& fileName)
{
    auto it = Loaded.find(fileName);
    return it != Loaded.end() && it->second;
}

void SetLoaded(const std::string& fileName, bool loaded)
{
    Loaded[fileName] = loaded;
}

void OpenForLoad(const char* fileName)
{
    platform::files::OpenFailure failure;
    FileHandle = platform::files::LOpen(DataPath + fileName, platform::files::ReadAccess, &failure);
    const bool opened = FileHandle != platform::files::InvalidHandle;
    // Noted before the throw, so a refused file also counts as not loaded and SaveTable leaves it
    // out.
    SetLoaded(fileName, opened);
    if (!opened && !failure.Missing())
        throw CannotOpen(fileName, failure.Reason());
}

void CheckReadSucceeded(const char* fileName, int32_t record, int64_t offset)
{
    if (int error = platform::files::LReadError(FileHandle))
        throw ReadFailed(fileName, record, "", offset, platform::files::ErrorText(error));
}

}  // namespace data
