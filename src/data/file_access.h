#pragma once
// The read and write primitives through which every field of the data files
// passes, and the shared state of the one reader or writer that runs.
//
// Reading goes through the platform's LRead on FileHandle, one call per field
// (the handle buffers, so a call is a copy from memory; a record that lies
// wholly in the handle's read-ahead is even parsed in place, table_io.h).
// Missing bytes, at the end of a short file or after a failed open, are no
// error: numbers fill from the low-order end with zeros, texts get a NUL per
// missing byte, and a text whose length is missing is one NUL.
//
// Writing stores each field into memory counted and set aside for the whole
// file; the file on disk is replaced with it in one go (see save_batch.h).
#include "data/counted_string.h"

#include "platform/files/file_handles.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace data {

extern int32_t FileHandle;     // the one data file open for reading; -1 after a failed open
extern int32_t CurrentRecord;  // slot of the record being read or written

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

inline int32_t LoadLong(const uint8_t* b)
{
    return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24));
}

inline int32_t ReadLong()
{
    uint8_t b[4] = {0, 0, 0, 0};
    platform::files::LRead(FileHandle, b, 4);
    return LoadLong(b);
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
    s.Length = LoadLong(b);
    check(s.Length);
    s.Text = ReadText(s.Length);
    return s;
}

// The write primitives: each stores a field's file form at out and returns
// the position after it. The caller has made sure the room is there (the
// record writer checks before each store, field_io.h).
inline uint8_t* WriteByte(uint8_t* out, uint8_t value)
{
    *out = value;
    return out + 1;
}

inline uint8_t* WriteInteger(uint8_t* out, int16_t value)
{
    auto v = uint16_t(value);
    out[0] = uint8_t(v);
    out[1] = uint8_t(v >> 8);
    return out + 2;
}

inline uint8_t* WriteLong(uint8_t* out, int32_t value)
{
    auto v = uint32_t(value);
    out[0] = uint8_t(v);
    out[1] = uint8_t(v >> 8);
    out[2] = uint8_t(v >> 16);
    out[3] = uint8_t(v >> 24);
    return out + 4;
}

// The text cut or blank-padded to FieldWidth characters, then a NUL byte.
inline uint8_t* WriteFixedString(uint8_t* out, const std::string& text, int32_t FieldWidth)
{
    for (size_t i = 0; i < size_t(FieldWidth); ++i)
        *out++ = i < text.size() ? uint8_t(text[i]) : uint8_t(' ');
    *out++ = 0;
    return out;
}

// The text's own length, then its bytes; a record's Length is not used.
inline uint8_t* WriteCountedString(uint8_t* out, const std::string& text)
{
    out = WriteLong(out, int32_t(text.size()));
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace data
