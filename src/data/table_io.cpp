#include "data/table_io.h"

#include "platform/files/system_calls.h"

#include <map>
#include <string>

namespace data {
namespace {
std::map<std::string, bool> Loaded;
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
