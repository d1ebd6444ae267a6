/*
 * Describes a division record once for every visitor: the same Fields template reads it, writes it
 * and counts its bytes, depending on the Io passed in.
 */
#pragma once
// "Division.bin": one Division record per division; only Name is edited.
#include "data/byte_run.h"
#include "data/counted_string.h"

#include <array>
#include <cstdint>

namespace data {

// The file layout follows the order of calls in Fields, not the order of these members.
struct Division {
    CountedString Name;  // tree text; renamed with 1 to 25 characters
    uint8_t Byte1 = 0, Byte2 = 0, Byte3 = 0, Byte4 = 0;
    uint8_t CountryId = 0;                 // the Id of the division's country
    std::array<uint8_t, 106> ByteTable{};  // stored whole, index 0 first, no count
    int32_t Long1 = 0, Long2 = 0, Long3 = 0;
    uint8_t Byte5 = 0, Byte6 = 0, Byte7 = 0, Byte8 = 0, Byte9 = 0, Byte10 = 0, Byte11 = 0, Byte12 = 0;
    int32_t Long4 = 0, Long5 = 0, Long6 = 0;
    uint8_t Byte13 = 0, Byte14 = 0;
    int32_t Long7 = 0, Long8 = 0;
    uint8_t Byte15 = 0, Byte16 = 0, Byte17 = 0;
};

// Swapping two calls changes reader and writer alike, so a load followed by a save would not
// reveal the mistake, yet existing files would be misread.
template <class Io>
void Fields(Io& io, Division& r)
{
    // The only part of varying size: 4 length bytes plus the text, followed by 156 fixed bytes. A
    // 10-character name makes a 170-byte record.
    io.Text("Name", r.Name);
    io.Byte("Byte1", r.Byte1);
    io.Byte("Byte2", r.Byte2);
    io.Byte("Byte3", r.Byte3);
    io.Byte("Byte4", r.Byte4);
    io.Byte("CountryId", r.CountryId);
    ByteRun(io, "ByteTable", r.ByteTable);
    io.Long("Long1", r.Long1);
    io.Long("Long2", r.Long2);
    io.Long("Long3", r.Long3);
    io.Byte("Byte5", r.Byte5);
    io.Byte("Byte6", r.Byte6);
    io.Byte("Byte7", r.Byte7);
    io.Byte("Byte8", r.Byte8);
    io.Byte("Byte9", r.Byte9);
    io.Byte("Byte10", r.Byte10);
    io.Byte("Byte11", r.Byte11);
    io.Byte("Byte12", r.Byte12);
    io.Long("Long4", r.Long4);
    io.Long("Long5", r.Long5);
    io.Long("Long6", r.Long6);
    io.Byte("Byte13", r.Byte13);
    io.Byte("Byte14", r.Byte14);
    io.Long("Long7", r.Long7);
    io.Long("Long8", r.Long8);
    io.Byte("Byte15", r.Byte15);
    io.Byte("Byte16", r.Byte16);
    io.Byte("Byte17", r.Byte17);
}

}  // namespace data
