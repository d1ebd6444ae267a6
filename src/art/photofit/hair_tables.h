#pragma once
// The hair styles of the photofit faces, per race. A style is a row of its
// race's table: rows 0 to LastShortHair(race) are the short styles, the rows
// after them up to LastLongHair(race) the long ones. Column 0 of a row is the
// number of the top-hair bitmap file (<n>.bmp in the race's and colour's hair
// folder); column 1 is the 1-based image of the back-hair collection. Every
// short style has back-hair image 6, which is blank, so the length of a long
// style comes from its back-hair image alone: each long style reuses the top
// hair of a short style of its race.
//
// Standard C++ only: the photofit writer draws one bitmap per top-hair number
// from these tables, and the face editor takes its own copy of them.
#include <array>
#include <cstdint>
#include <span>

namespace art::photofit {

inline constexpr int HairRaceCount = 5;

// Column 0: top-hair number; column 1: back-hair image (1 to 6).
using HairRow = std::array<uint8_t, 2>;

inline constexpr std::array<uint8_t, HairRaceCount> LastShortHair = {21, 16, 22, 20, 22};
inline constexpr std::array<uint8_t, HairRaceCount> LastLongHair = {41, 22, 41, 29, 43};

// The rows are laid out by hand, ten to a line.
// clang-format off
// Race 0, "Caucasian".
inline constexpr std::array<HairRow, 42> WhiteHair = {{
    // short styles, rows 0 to 21
    {1, 6}, {4, 6}, {5, 6}, {6, 6}, {16, 6}, {3, 6}, {10, 6}, {26, 6}, {33, 6}, {2, 6},
    {7, 6}, {9, 6}, {11, 6}, {13, 6}, {14, 6}, {20, 6}, {23, 6}, {8, 6}, {25, 6}, {31, 6},
    {21, 6}, {32, 6},
    // long styles, rows 22 to 41
    {2, 3}, {7, 3}, {7, 4}, {9, 2}, {9, 1}, {11, 1}, {11, 3}, {13, 3}, {13, 4}, {14, 3},
    {20, 4}, {20, 1}, {23, 3}, {8, 3}, {8, 4}, {25, 2}, {25, 1}, {31, 4}, {32, 3}, {32, 4},
}};

// Race 1, "Afro-Caribbean".
inline constexpr std::array<HairRow, 23> CaribbeanHair = {{
    // short styles, rows 0 to 16
    {1, 6}, {4, 6}, {5, 6}, {6, 6}, {35, 6}, {37, 6}, {39, 6}, {44, 6}, {40, 6}, {46, 6},
    {48, 6}, {41, 6}, {42, 6}, {43, 6}, {45, 6}, {47, 6}, {38, 6},
    // long styles, rows 17 to 22
    {41, 5}, {42, 5}, {43, 5}, {43, 1}, {45, 2}, {45, 1},
}};

// Race 2, "Asian".
inline constexpr std::array<HairRow, 42> AsianHair = {{
    // short styles, rows 0 to 22
    {1, 6}, {4, 6}, {5, 6}, {6, 6}, {16, 6}, {3, 6}, {10, 6}, {15, 6}, {26, 6}, {33, 6},
    {2, 6}, {7, 6}, {9, 6}, {13, 6}, {14, 6}, {20, 6}, {21, 6}, {23, 6}, {8, 6}, {25, 6},
    {31, 6}, {34, 6}, {32, 6},
    // long styles, rows 23 to 41
    {2, 3}, {7, 3}, {7, 4}, {9, 2}, {9, 1}, {13, 3}, {13, 4}, {14, 3}, {20, 4}, {20, 1},
    {21, 4}, {23, 3}, {8, 3}, {8, 4}, {25, 2}, {25, 1}, {31, 4}, {34, 3}, {32, 3},
}};

// Race 3, "Oriental".
inline constexpr std::array<HairRow, 30> OrientalHair = {{
    // short styles, rows 0 to 20
    {1, 6}, {4, 6}, {5, 6}, {6, 6}, {15, 6}, {3, 6}, {16, 6}, {21, 6}, {23, 6}, {33, 6},
    {50, 6}, {51, 6}, {7, 6}, {8, 6}, {13, 6}, {14, 6}, {20, 6}, {31, 6}, {32, 6}, {34, 6},
    {49, 6},
    // long styles, rows 21 to 29
    {7, 4}, {8, 4}, {13, 4}, {14, 4}, {20, 4}, {31, 4}, {32, 4}, {34, 4}, {49, 4},
}};

// Race 4, "Latin".
inline constexpr std::array<HairRow, 44> LatinHair = {{
    // short styles, rows 0 to 22
    {1, 6}, {4, 6}, {5, 6}, {6, 6}, {16, 6}, {3, 6}, {10, 6}, {15, 6}, {26, 6}, {33, 6},
    {2, 6}, {7, 6}, {9, 6}, {11, 6}, {13, 6}, {14, 6}, {20, 6}, {21, 6}, {23, 6}, {8, 6},
    {25, 6}, {31, 6}, {32, 6},
    // long styles, rows 23 to 43
    {2, 3}, {7, 3}, {7, 4}, {9, 2}, {9, 1}, {11, 1}, {11, 3}, {13, 3}, {13, 4}, {14, 3},
    {20, 4}, {20, 1}, {21, 4}, {23, 3}, {8, 3}, {8, 4}, {25, 2}, {25, 1}, {31, 4}, {32, 3},
    {32, 4},
}};
// clang-format on

// The race's table (0 WhiteHair, 1 CaribbeanHair, 2 AsianHair, 3 OrientalHair,
// 4 LatinHair); empty for a race outside 0 to 4.
constexpr std::span<const HairRow> RaceHairTable(int race)
{
    switch (race) {
    case 0: return WhiteHair;
    case 1: return CaribbeanHair;
    case 2: return AsianHair;
    case 3: return OrientalHair;
    case 4: return LatinHair;
    default: return {};
    }
}

// Each table has exactly LastLongHair(race) + 1 rows.
static_assert(WhiteHair.size() == LastLongHair[0] + 1u);
static_assert(CaribbeanHair.size() == LastLongHair[1] + 1u);
static_assert(AsianHair.size() == LastLongHair[2] + 1u);
static_assert(OrientalHair.size() == LastLongHair[3] + 1u);
static_assert(LatinHair.size() == LastLongHair[4] + 1u);

}  // namespace art::photofit
