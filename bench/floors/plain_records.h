/*
 * Gives the parser one struct per record type, with members in the order in which its Parse
 * overloads read them from the file. Lists are held inline at their largest size, and the count
 * beside each says how many leading elements belong to the current record; those after it may be
 * left from an earlier parse. The array sizes and the limits passed to the cursor's count checks
 * must change together.
 */
#pragma once
// The records of the eight data files as the minimal parser fills them:
// plain structs, every field of the file kept, texts as std::string, runs of
// single bytes as arrays, lists at their capacity.
#include <array>
#include <cstdint>
#include <string>

namespace floor_parser::plain_records {

struct Country {
    uint8_t Id;
    std::string Name, Nationality, Text1;
    uint8_t Byte1;
    int32_t Long1;
    std::array<uint8_t, 6> Bytes2To7;
    int32_t Long2, Listed;
    std::array<uint8_t, 3> Bytes8To10;
    std::string Text2, Text3, Text4;
    std::array<uint8_t, 2> Bytes11To12;
    int32_t PairCount;
    std::array<uint8_t, 22> Pairs;
};

struct Division {
    std::string Name;
    std::array<uint8_t, 5> Bytes1To4AndCountryId;
    std::array<uint8_t, 106> ByteTable;
    int32_t Long1, Long2, Long3;
    std::array<uint8_t, 8> Bytes5To12;
    int32_t Long4, Long5, Long6;
    std::array<uint8_t, 2> Bytes13To14;
    int32_t Long7, Long8;
    std::array<uint8_t, 3> Bytes15To17;
};

// The common ending of four record types; N is 10 for FedCup and 12 for Cup, Shield and Playoff.
template <int N>
struct Tail {
    std::array<int32_t, N> Longs;
    std::array<uint8_t, 5> Bytes;
    int32_t LongA, LongB;
    uint8_t ItemCount;
    std::array<std::array<uint8_t, 13>, 100> Items;
};

struct FedCup {
    uint8_t Byte1;
    std::string Name;
    int16_t Integer1;
    // Stored as read, so a count may be negative; its list is then empty, as for 0.
    std::array<int32_t, 3> ListCounts;
    std::array<std::array<uint8_t, 150>, 3> Lists;
    Tail<10> End;
};

struct CupEntry {
    std::string Text1;
    int32_t Long1;
    std::array<uint8_t, 8> Block1, Block2;
};

struct Cup {
    uint8_t CountryId;
    std::string Name;
    uint8_t EntryCount;
    std::array<CupEntry, 200> Entries;
    Tail<12> End;
};

struct Shield {
    int32_t Long1, Long2, Long3;
    uint8_t CountryId;
    std::string Name;
    uint8_t Byte1;
    Tail<12> End;
};

struct Playoff {
    std::array<uint8_t, 4> Bytes1To3AndCountryId;
    std::string Name;
    uint8_t Byte4;
    Tail<12> End;
};

struct Club {
    std::string Name, Text1;
    int32_t Long1;
    uint8_t Byte1, Byte2;
    int32_t Long2, DivisionIndex;
    int16_t Integer1;
    uint8_t Byte3;
    // Holds two bytes, the terminator included, so size() is 2 after a successful parse, not 1.
    std::string Letter;
    std::string Text2;
    uint8_t Byte4, Byte5;
    std::array<uint8_t, 9> Block1;
    std::array<uint8_t, 8> Block2, Block3;
};

struct Player {
    uint8_t Byte1;
    int32_t ClubIndex;
    std::string Initial, Surname;
    std::array<uint8_t, 25> AgeToByte4;
    std::array<int16_t, 4> Integers;
    uint8_t Byte5, Byte6;
};

}  // namespace floor_parser::plain_records
