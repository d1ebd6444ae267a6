#pragma once
// "Clubs.bin": one Club record per club; only Name is edited.
#include "data/byte_run.h"
#include "data/counted_string.h"

#include <array>
#include <cstdint>
#include <string>

namespace data {

struct Club {
    CountedString Name;  // tree text; renamed with at most 12 characters
    CountedString Text1;
    int32_t Long1 = 0;
    uint8_t Byte1 = 0, Byte2 = 0;
    int32_t Long2 = 0;
    int32_t DivisionIndex = 0;  // 0-based position of the club's division
    int16_t Integer1 = 0;
    uint8_t Byte3 = 0;
    std::string Letter;  // FixedString of width 1: after loading, the letter and its stored terminator
    CountedString Text2;
    uint8_t Byte4 = 0, Byte5 = 0;
    std::array<uint8_t, 9> Block1{};
    std::array<uint8_t, 8> Block2{};
    std::array<uint8_t, 8> Block3{};
};

template <class Io>
void Fields(Io& io, Club& r)
{
    io.Text("Name", r.Name);
    io.Text("Text1", r.Text1);
    io.Long("Long1", r.Long1);
    io.Byte("Byte1", r.Byte1);
    io.Byte("Byte2", r.Byte2);
    io.Long("Long2", r.Long2);
    io.Long("DivisionIndex", r.DivisionIndex);
    io.Integer("Integer1", r.Integer1);
    io.Byte("Byte3", r.Byte3);
    io.Fixed("Letter", r.Letter, 1);
    io.Text("Text2", r.Text2);
    io.Byte("Byte4", r.Byte4);
    io.Byte("Byte5", r.Byte5);
    ByteRun(io, "Block1", r.Block1);
    ByteRun(io, "Block2", r.Block2);
    ByteRun(io, "Block3", r.Block3);
}

}  // namespace data
