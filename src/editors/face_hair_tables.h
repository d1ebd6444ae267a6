#pragma once
// The face editor's own copy of the hair tables, filled when its dialog is
// created; the tables themselves are the photofit art's.
#include "art/photofit/hair_tables.h"

#include <array>
#include <cstdint>
#include <span>

namespace editors {

using art::photofit::HairRaceCount;
using art::photofit::HairRow;

struct HairTables {
    std::array<uint8_t, HairRaceCount> LastShortHair{};
    std::array<uint8_t, HairRaceCount> LastLongHair{};
    std::array<HairRow, art::photofit::WhiteHair.size()> WhiteHair{};
    std::array<HairRow, art::photofit::CaribbeanHair.size()> CaribbeanHair{};
    std::array<HairRow, art::photofit::AsianHair.size()> AsianHair{};
    std::array<HairRow, art::photofit::OrientalHair.size()> OrientalHair{};
    std::array<HairRow, art::photofit::LatinHair.size()> LatinHair{};
};

inline void InitHairTables(HairTables& tables)
{
    tables.LastShortHair = art::photofit::LastShortHair;
    tables.LastLongHair = art::photofit::LastLongHair;
    tables.WhiteHair = art::photofit::WhiteHair;
    tables.CaribbeanHair = art::photofit::CaribbeanHair;
    tables.AsianHair = art::photofit::AsianHair;
    tables.OrientalHair = art::photofit::OrientalHair;
    tables.LatinHair = art::photofit::LatinHair;
}

// The race's table in tables; empty for a race outside 0 to 4.
inline std::span<const HairRow> RaceHairTable(const HairTables& tables, int race)
{
    switch (race) {
    case 0: return tables.WhiteHair;
    case 1: return tables.CaribbeanHair;
    case 2: return tables.AsianHair;
    case 3: return tables.OrientalHair;
    case 4: return tables.LatinHair;
    default: return {};
    }
}

}  // namespace editors
