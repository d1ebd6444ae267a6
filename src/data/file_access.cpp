#include "data/file_access.h"

namespace data {

int32_t FileHandle = platform::files::InvalidHandle;
int32_t CurrentRecord = 0;
std::vector<uint8_t> SaveBuffer;

std::string ReadText(int32_t length)
{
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

void WriteFixedString(const std::string& text, uint8_t FieldWidth)
{
    for (size_t i = 0; i < FieldWidth; ++i)
        SaveBuffer.push_back(i < text.size() ? uint8_t(text[i]) : uint8_t(' '));
    SaveBuffer.push_back(0);
}

void WriteCountedString(const std::string& text)
{
    WriteLong(int32_t(text.size()));
    SaveBuffer.insert(SaveBuffer.end(), text.begin(), text.end());
}

}  // namespace data
