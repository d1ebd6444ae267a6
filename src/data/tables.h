#pragma once
// The eight record tables that hold the whole game database for the run.
// A table of capacity N has slots 0 to N; slot 0 is never used and records
// occupy slots 1 to the count, which is the count stored in the file.
#include "data/club.h"
#include "data/country.h"
#include "data/cup.h"
#include "data/division.h"
#include "data/fed_cup.h"
#include "data/player.h"
#include "data/playoff.h"
#include "data/shield.h"

#include <cstdint>
#include <vector>

namespace data {

constexpr int32_t CountryCapacity = 200;
constexpr int32_t DivisionCapacity = 100;
constexpr int32_t FedCupCapacity = 5;
constexpr int32_t CupCapacity = 200;
constexpr int32_t ShieldCapacity = 150;
constexpr int32_t PlayoffCapacity = 150;
constexpr int32_t ClubCapacity = 10000;
constexpr int32_t PlayerCapacity = 40000;

extern std::vector<Country> Countries;
extern int32_t CountryCount;
extern std::vector<Division> Divisions;
extern int32_t DivisionCount;
extern std::vector<FedCup> FedCups;
extern int32_t FedCupCount;
extern std::vector<Cup> Cups;
extern int32_t CupCount;
extern std::vector<Shield> Shields;
extern int32_t ShieldCount;
extern std::vector<Playoff> Playoffs;
extern int32_t PlayoffCount;
extern std::vector<Club> Clubs;
extern int32_t ClubCount;
extern std::vector<Player> Players;
extern int32_t PlayerCount;

// Empties every table (for tests and benchmarks that load more than once).
void ResetTables();

}  // namespace data
