#pragma once
// "Players.bin" is the largest data file and the only one read through a
// read-ahead buffer: blocks of ReadBufferSize bytes, with the fields parsed
// out of memory. The buffer knows how many bytes each fill delivered, so a
// file that ends before its count and lengths are satisfied is refused
// instead of being read from stale buffer bytes.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/counted_string.h"

namespace data {

constexpr int32_t ReadBufferSize = 49152;  // 0xC000

extern std::array<uint8_t, ReadBufferSize> ReadBuffer;
extern int32_t BufferPos;    // next byte to take from ReadBuffer
extern int32_t BufferFill;   // bytes the last fill delivered
extern int64_t BufferStart;  // file offset of ReadBuffer[0]

// Thrown by the buffered reads when the file has no more bytes; LoadPlayers
// turns it into a located DataFileError.
struct EndOfPlayersData {};

// One read of ReadBufferSize bytes from FileHandle; BufferPos = 0.
void FillReadBuffer();

inline uint8_t ReadBufferedByte()
{
    if (BufferPos >= ReadBufferSize)
        FillReadBuffer();
    if (BufferPos >= BufferFill)
        throw EndOfPlayersData{};
    return ReadBuffer[size_t(BufferPos++)];
}

// Little-endian. The file's limits (0 to 2,147,483,647 for the count and the
// surname lengths) are checked by the caller; a ClubIndex with its top bit
// set is carried through as the signed value it is.
inline int32_t ReadBufferedLong()
{
    uint32_t b0 = ReadBufferedByte(), b1 = ReadBufferedByte(), b2 = ReadBufferedByte(), b3 = ReadBufferedByte();
    return int32_t(b0 | (b1 << 8) | (b2 << 16) | (b3 << 24));
}

// Low byte, then high byte; a negative value is carried through unchanged.
inline int16_t ReadBufferedInteger()
{
    uint32_t low = ReadBufferedByte(), high = ReadBufferedByte();
    return int16_t(uint16_t(low | (high << 8)));
}

// FieldWidth + 1 bytes: the text and its stored terminator.
std::string ReadBufferedFixedString(const int32_t& FieldWidth);

// The length, checked by check(length) before the text is read, then the text.
template <class Check>
CountedString ReadBufferedCountedString(Check&& check)
{
    CountedString s;
    s.Length = ReadBufferedLong();
    check(s.Length);
    s.Text.resize(size_t(s.Length));
    size_t done = 0;
    // Most texts lie wholly inside the buffer and are copied in one go.
    if (int64_t(BufferPos) + s.Length <= BufferFill) {
        std::memcpy(s.Text.data(), ReadBuffer.data() + BufferPos, s.Text.size());
        BufferPos += s.Length;
        done = s.Text.size();
    }
    for (; done < s.Text.size(); ++done)
        s.Text[done] = char(ReadBufferedByte());
    return s;
}

// Record numbers after which the players reader and writer step the bar.
constexpr bool IsPlayerProgressRecord(int32_t record)
{
    return record > 0 && record <= 28000 && record % 4000 == 0;
}

}  // namespace data
