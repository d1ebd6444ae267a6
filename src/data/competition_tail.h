#pragma once
// The run of fields that ends the cup, shield, play-off and federation cup
// records. N, the number of TailLongs, is 12 in the first three and 10 in a
// federation cup.
#include "data/byte_run.h"

#include <array>
#include <cstdint>

namespace data {

constexpr int32_t MaxItems = 100;

struct CompetitionItem {
    std::array<uint8_t, 13> Members{};  // 13 bytes with no meaning to the editor
};

template <int32_t N>
struct CompetitionTail {
    std::array<int32_t, N + 1> TailLongs{};  // 1..N
    std::array<uint8_t, 6> TailBytes{};      // 1..5
    int32_t TailLongA = 0;
    int32_t TailLongB = 0;
    uint8_t ItemCount = 0;                              // 0..100
    std::array<CompetitionItem, MaxItems + 1> Items{};  // 1..ItemCount
};

template <class Io, int32_t N>
void Fields(Io& io, CompetitionTail<N>& t)
{
    for (int32_t i = 1; i <= N; ++i)
        io.Long("TailLongs", t.TailLongs[size_t(i)]);
    for (int32_t i = 1; i <= 5; ++i)
        io.Byte("TailBytes", t.TailBytes[size_t(i)]);
    io.Long("TailLongA", t.TailLongA);
    io.Long("TailLongB", t.TailLongB);
    io.Count("ItemCount", t.ItemCount, 0, MaxItems);
    for (int32_t k = 1; k <= t.ItemCount; ++k)
        ByteRun(io, "Items", t.Items[size_t(k)].Members);
}

}  // namespace data
