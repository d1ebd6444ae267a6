#pragma once
// The two text forms of the data files.
//
// CountedString: in a file a signed 32-bit little-endian length L and then L
// bytes of text, no terminator. Text holds those bytes exactly as stored (the
// Windows-1252 code page is applied only where a window shows or takes text),
// so every byte value survives a load and a save.
//
// FixedString of width N: N bytes of text and one terminator byte. A record
// keeps it as a std::string; after loading it holds all N + 1 bytes, the
// stored terminator included.
#include <cstdint>
#include <string>

namespace data {

struct CountedString {
    int32_t Length = 0;  // the length as read; the writer uses Text's own length
    std::string Text;

    bool operator==(const CountedString&) const = default;
};

// Sets both members, as a rename does.
inline void SetCountedString(CountedString& target, std::string text)
{
    target.Length = int32_t(text.size());
    target.Text = std::move(text);
}

}  // namespace data
