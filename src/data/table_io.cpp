#include "data/table_io.h"

#include "platform/files/system_calls.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace data {
namespace {
std::map<std::string, bool> Loaded;
std::map<std::string, std::vector<uint8_t>, std::less<>> Staging;  // by file name

// Faults the pages of [begin, begin + size) in with one call, rather than
// one fault per page as the first stores reach them.
void Prefault([[maybe_unused]] uint8_t* begin, [[maybe_unused]] size_t size)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (uintptr_t(begin) + page - 1) & ~(page - 1);
    const uintptr_t last = (uintptr_t(begin) + size) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#endif
}
}  // namespace

std::vector<uint8_t> TakeStagingBuffer(const char* fileName)
{
    std::vector<uint8_t> bytes;
    if (auto it = Staging.find(fileName); it != Staging.end())
        bytes = std::move(it->second);
    return bytes;
}

void GrowStagingBuffer(std::vector<uint8_t>& bytes, size_t size)
{
    if (bytes.size() >= size)
        return;
    if (bytes.capacity() < size) {
        const bool fresh = bytes.capacity() == 0;
        bytes.reserve(fresh ? size : std::max(size, bytes.capacity() + bytes.capacity() / 4));
        if (fresh)
            Prefault(bytes.data(), bytes.capacity());
    }
    bytes.resize(size);
}

void KeepStagingBuffers(SaveBatch& batch)
{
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

void CheckReadSucceeded(const char* fileName, int32_t record, int64_t offset)
{
    if (int error = platform::files::LReadError(FileHandle))
        throw ReadFailed(fileName, record, "", offset, platform::files::ErrorText(error));
}

}  // namespace data
