/*
 * Defines the shared reader state and the text reads that advance FileHandle.
 */
#include "data/file_access.h"

namespace data {

int32_t FileHandle = platform::files::InvalidHandle;
int32_t CurrentRecord = 0;

std::string ReadText(int32_t length)
{
    // A zero or negative length gives an empty string without reading.
    std::string text(size_t(length > 0 ? length : 0), '\0');
    if (!text.empty())
        platform::files::LRead(FileHandle, text.data(), int32_t(text.size()));
    return text;
}

std::string ReadFixedString(int32_t& FieldWidth)
{
    FieldWidth += 1;
    return ReadText(FieldWidth);
}

}  // namespace data
