#pragma once
// "Playoffs.bin": one Playoff record per play-off; only Name is edited.
#include "data/competition_tail.h"
#include "data/counted_string.h"

#include <cstdint>

namespace data {

struct Playoff {
    uint8_t Byte1 = 0;
    uint8_t CountryId = 0;  // the second byte of the record, not the first
    uint8_t Byte2 = 0, Byte3 = 0;
    CountedString Name;
    uint8_t Byte4 = 0;
    CompetitionTail<12> Tail;
};

template <class Io>
void Fields(Io& io, Playoff& r)
{
    io.Byte("Byte1", r.Byte1);
    io.Byte("CountryId", r.CountryId);
    io.Byte("Byte2", r.Byte2);
    io.Byte("Byte3", r.Byte3);
    io.Text("Name", r.Name);
    io.Byte("Byte4", r.Byte4);
    Fields(io, r.Tail);
}

}  // namespace data
