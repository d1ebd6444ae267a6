#pragma once
// "FedCups.bin": one FedCup record per federation cup; only Name is edited.
#include "data/competition_tail.h"
#include "data/counted_string.h"

#include <array>
#include <climits>
#include <cstdint>

namespace data {

constexpr int32_t MaxFedCupListBytes = 150;

struct FedCup {
    uint8_t Byte1 = 0;
    CountedString Name;
    int16_t Integer1 = 0;
    // Three counted byte lists, elements 1..count; a count of 0 or below
    // holds no element and is written back as it was read.
    int32_t List1Count = 0;
    std::array<uint8_t, MaxFedCupListBytes + 1> List1{};
    int32_t List2Count = 0;
    std::array<uint8_t, MaxFedCupListBytes + 1> List2{};
    int32_t List3Count = 0;
    std::array<uint8_t, MaxFedCupListBytes + 1> List3{};
    CompetitionTail<10> Tail;
};

template <class Io>
void ByteList(Io& io, const char* countName, const char* listName, int32_t& count,
              std::array<uint8_t, MaxFedCupListBytes + 1>& list)
{
    io.Count(countName, count, INT32_MIN, MaxFedCupListBytes);
    for (int32_t i = 1; i <= count; ++i)
        io.Byte(listName, list[size_t(i)]);
}

template <class Io>
void Fields(Io& io, FedCup& r)
{
    io.Byte("Byte1", r.Byte1);
    io.Text("Name", r.Name);
    io.Integer("Integer1", r.Integer1);
    ByteList(io, "List1Count", "List1", r.List1Count, r.List1);
    ByteList(io, "List2Count", "List2", r.List2Count, r.List2);
    ByteList(io, "List3Count", "List3", r.List3Count, r.List3);
    Fields(io, r.Tail);
}

}  // namespace data
