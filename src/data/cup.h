#pragma once
// "Cups.bin": one Cup record per cup; only Name is edited.
#include "data/byte_run.h"
#include "data/competition_tail.h"
#include "data/counted_string.h"

#include <array>
#include <cstdint>

namespace data {

constexpr int32_t MaxCupEntries = 200;

struct CupEntry {
    CountedString Text1;  // never shown
    int32_t Long1 = 0;
    std::array<uint8_t, 8> Block1{};
    std::array<uint8_t, 8> Block2{};
};

struct Cup {
    uint8_t CountryId = 0;  // the Id of the country it is listed under
    CountedString Name;
    uint8_t EntryCount = 0;                             // 0..200
    std::array<CupEntry, MaxCupEntries + 1> Entries{};  // 1..EntryCount
    CompetitionTail<12> Tail;
};

template <class Io>
void Fields(Io& io, CupEntry& e)
{
    io.Text("Text1", e.Text1);
    io.Long("Long1", e.Long1);
    ByteRun(io, "Block1", e.Block1);
    ByteRun(io, "Block2", e.Block2);
}

template <class Io>
void Fields(Io& io, Cup& r)
{
    io.Byte("CountryId", r.CountryId);
    io.Text("Name", r.Name);
    io.Count("EntryCount", r.EntryCount, 0, MaxCupEntries);
    for (int32_t j = 1; j <= r.EntryCount; ++j) {
        [[maybe_unused]] auto element = io.Element("Entries", j);
        Fields(io, r.Entries[size_t(j)]);
    }
    Fields(io, r.Tail);
}

}  // namespace data
