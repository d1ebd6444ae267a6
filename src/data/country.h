#pragma once
// "Country.bin": one Country record per country. Countries are shown but never
// edited, and the file is never written.
#include "data/counted_string.h"

#include <array>
#include <cstdint>

namespace data {

constexpr int32_t MaxPairs = 11;

struct Country {
    uint8_t Id = 0;  // matched by CountryId of divisions, cups, shields, play-offs
    CountedString Name;
    CountedString Nationality;  // shown by the statistics editor
    CountedString Text1;
    uint8_t Byte1 = 0;
    int32_t Long1 = 0;
    uint8_t Byte2 = 0, Byte3 = 0, Byte4 = 0, Byte5 = 0, Byte6 = 0, Byte7 = 0;
    int32_t Long2 = 0;
    int32_t Listed = 0;  // nonzero: shown in the tree with everything under it
    uint8_t Byte8 = 0, Byte9 = 0, Byte10 = 0;
    CountedString Text2, Text3, Text4;
    uint8_t Byte11 = 0, Byte12 = 0;
    int32_t PairCount = 0;  // 0 to 11 byte pairs follow
    // In the file the two bytes of pair j are adjacent; here they are held in
    // two tables, elements 0 to PairCount - 1.
    std::array<uint8_t, MaxPairs> PairFirst{}, PairSecond{};
};

template <class Io>
void Fields(Io& io, Country& r)
{
    io.Byte("Id", r.Id);
    io.Text("Name", r.Name);
    io.Text("Nationality", r.Nationality);
    io.Text("Text1", r.Text1);
    io.Byte("Byte1", r.Byte1);
    io.Long("Long1", r.Long1);
    io.Byte("Byte2", r.Byte2);
    io.Byte("Byte3", r.Byte3);
    io.Byte("Byte4", r.Byte4);
    io.Byte("Byte5", r.Byte5);
    io.Byte("Byte6", r.Byte6);
    io.Byte("Byte7", r.Byte7);
    io.Long("Long2", r.Long2);
    io.Long("Listed", r.Listed);
    io.Byte("Byte8", r.Byte8);
    io.Byte("Byte9", r.Byte9);
    io.Byte("Byte10", r.Byte10);
    io.Text("Text2", r.Text2);
    io.Text("Text3", r.Text3);
    io.Text("Text4", r.Text4);
    io.Byte("Byte11", r.Byte11);
    io.Byte("Byte12", r.Byte12);
    // 0 to 11: the pairs fill two tables of 11 bytes.
    io.Count("PairCount", r.PairCount, 0, MaxPairs);
    for (int32_t j = 0; j < r.PairCount; ++j) {
        io.Byte("PairFirst", r.PairFirst[size_t(j)]);
        io.Byte("PairSecond", r.PairSecond[size_t(j)]);
    }
}

}  // namespace data
