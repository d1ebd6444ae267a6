/*
 * Holds the record tables and their counts in static storage and empties them between loads. The
 * vectors get their full size here and are indexed directly by slot number.
 */
#include "data/tables.h"

namespace data {

// One element more than the capacity, so the last slot is valid: 200 countries take slots 1 to 200
// of 201.
std::vector<Country> Countries(CountryCapacity + 1);
int32_t CountryCount = 0;
std::vector<Division> Divisions(DivisionCapacity + 1);
int32_t DivisionCount = 0;
std::vector<FedCup> FedCups(FedCupCapacity + 1);
int32_t FedCupCount = 0;
std::vector<Cup> Cups(CupCapacity + 1);
int32_t CupCount = 0;
std::vector<Shield> Shields(ShieldCapacity + 1);
int32_t ShieldCount = 0;
std::vector<Playoff> Playoffs(PlayoffCapacity + 1);
int32_t PlayoffCount = 0;
std::vector<Club> Clubs(ClubCapacity + 1);
int32_t ClubCount = 0;
std::vector<Player> Players(PlayerCapacity + 1);
int32_t PlayerCount = 0;

namespace {
template <class R>
void Clear(std::vector<R>& table, int32_t& count)
{
    // Needs the old count, so the count is zeroed only afterwards.
    for (int32_t i = 1; i <= count && size_t(i) < table.size(); ++i)
        table[size_t(i)] = R{};
    count = 0;
}
}  // namespace

void ResetTables()
{
    Clear(Countries, CountryCount);
    Clear(Divisions, DivisionCount);
    Clear(FedCups, FedCupCount);
    Clear(Cups, CupCount);
    Clear(Shields, ShieldCount);
    Clear(Playoffs, PlayoffCount);
    Clear(Clubs, ClubCount);
    Clear(Players, PlayerCount);
}

}  // namespace data
