#pragma once
// "Shields.bin": one Shield record per shield; only Name is edited.
#include "data/competition_tail.h"
#include "data/counted_string.h"

#include <cstdint>

namespace data {

struct Shield {
    int32_t Long1 = 0, Long2 = 0, Long3 = 0;
    uint8_t CountryId = 0;  // after three longs, unlike a cup
    CountedString Name;
    uint8_t Byte1 = 0;
    CompetitionTail<12> Tail;
};

template <class Io>
void Fields(Io& io, Shield& r)
{
    io.Long("Long1", r.Long1);
    io.Long("Long2", r.Long2);
    io.Long("Long3", r.Long3);
    io.Byte("CountryId", r.CountryId);
    io.Text("Name", r.Name);
    io.Byte("Byte1", r.Byte1);
    Fields(io, r.Tail);
}

}  // namespace data
