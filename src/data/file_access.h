#pragma once
// The read and write primitives through which every field of the data files
// passes, and the shared state of the one reader or writer that runs.
//
// Reading goes through the platform's LRead on FileHandle, one call per field
// (the handle buffers, so a call is a copy from memory). Missing bytes, at
// the end of a short file or after a failed open, read as the originals did:
// numbers fill from the low-order end with zeros, texts get a NUL per byte.
//
// Writing builds the new file in SaveBuffer; the file on disk is replaced
// with it in one go (see save_batch.h).
#include "data/counted_string.h"

#include "platform/files/file_handles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

extern int32_t FileHandle;     // the one data file open for reading; -1 after a failed open
extern int32_t CurrentRecord;  // slot of the record being read or written
extern std::vector<uint8_t> SaveBuffer;  // the contents of the file being saved

inline uint8_t ReadByte()
{
    uint8_t b = 0;
    platform::files::LRead(FileHandle, &b, 1);
    return b;
}

// Little-endian; the bytes present fill the low-order end.
inline int16_t ReadInteger()
{
    uint8_t b[2] = {0, 0};
    platform::files::LRead(FileHandle, b, 2);
    return int16_t(uint16_t(b[0] | (b[1] << 8)));
}

inline int32_t ReadLong()
{
    uint8_t b[4] = {0, 0, 0, 0};
    platform::files::LRead(FileHandle, b, 4);
    return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}

// FieldWidth + 1 bytes: the text and its stored terminator. FieldWidth comes
// back increased by one, the number of bytes read.
std::string ReadFixedString(int32_t& FieldWidth);

// L bytes of text, a NUL for each missing one.
std::string ReadText(int32_t length);

// The length, then the text. A length whose bytes are all missing reads as 1
// with the text one NUL. check(length) sees the length before the text is
// read or anything is allocated for it, and may refuse it by throwing.
template <class Check>
CountedString ReadCountedString(Check&& check)
{
    uint8_t b[4] = {0, 0, 0, 0};
    CountedString s;
    if (platform::files::LRead(FileHandle, b, 4) <= 0) {
        s.Length = 1;
        s.Text.assign(1, '\0');
        return s;
    }
    s.Length = int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
    check(s.Length);
    s.Text = ReadText(s.Length);
    return s;
}

inline void WriteByte(uint8_t value)
{
    SaveBuffer.push_back(value);
}

inline void WriteInteger(int16_t value)
{
    auto v = uint16_t(value);
    SaveBuffer.push_back(uint8_t(v));
    SaveBuffer.push_back(uint8_t(v >> 8));
}

inline void WriteLong(int32_t value)
{
    auto v = uint32_t(value);
    SaveBuffer.push_back(uint8_t(v));
    SaveBuffer.push_back(uint8_t(v >> 8));
    SaveBuffer.push_back(uint8_t(v >> 16));
    SaveBuffer.push_back(uint8_t(v >> 24));
}

// The text cut or blank-padded to FieldWidth characters, then a NUL byte.
void WriteFixedString(const std::string& text, uint8_t FieldWidth);

// The text's own length, then its bytes; the record's Length is not used.
void WriteCountedString(const std::string& text);

}  // namespace data
