/*
 * Fills the record tables to capacity with one linked sample world, drawing from a single
 * generator with a constant seed. The order matters: divisions need the listed countries, clubs
 * need the division count, players look up their club's division to find a home country, and cups
 * take their entrants from the clubs. Records sit in slots counted from 1, while the club,
 * division and nationality indexes stored in them are the slot less one.
 */
#include "sample_data/worlds.h"

#include "sample_data/names.h"
#include "sample_data/player_maker.h"
#include "sample_data/record_makers.h"

#include "data/tables.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace sample_data {
namespace {

constexpr int UnlistedEvery = 9;  // every ninth country is not listed
constexpr int DivisionsPerCountry = 2;
constexpr uint8_t LastCountryId = 55;

const char* const DivisionLevels[DivisionsPerCountry] = {"Premier League", "First Division"};

// Indexed by federation cup slot less one, so it needs at least FedCupCapacity names. The accented
// letter is a literal of its own because the "e" after it would be read as a further hexadecimal
// digit.
const char* const FedCupNames[] = {
    "Continental Champions Cup",
    "Federation Cup Winners",
    "Federation Trophy",
    "Troph"
    "\xE9"
    "e des Nations",
    "Intercontinental Cup",
};

// 200 distinct ids from 1 to 200 in a shuffled order, ending with 55.
std::vector<uint8_t> CountryIds(SampleRandom& rng)
{
    std::vector<uint8_t> ids(size_t(data::CountryCapacity));
    std::iota(ids.begin(), ids.end(), uint8_t(1));
    // A Fisher-Yates shuffle: each place from the last down swaps with a random one at or below
    // it, so the ids stay distinct.
    for (size_t i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[size_t(rng.Next() % (i + 1))]);
    // Swapped rather than overwritten, so no id is lost or doubled. LastCountryId must be among
    // the ids, or find would return the end.
    std::iter_swap(std::find(ids.begin(), ids.end(), LastCountryId), ids.end() - 1);
    return ids;
}

}  // namespace

void FillFullWorld()
{
    using namespace data;
    ResetTables();
    SampleRandom rng(0xB2000);

    // Countries, with distinct names.
    std::set<std::string> countryNames;
    std::vector<int32_t> listed;  // slots of the listed countries
    auto ids = CountryIds(rng);
    CountryCount = CountryCapacity;
    for (int32_t i = 1; i <= CountryCount; ++i) {
        // Drawn again until the set accepts it, so the syllables must offer more names than there
        // are countries.
        std::string name;
        do
            name = CountryName(rng);
        while (!countryNames.insert(name).second);
        bool isListed = i % UnlistedEvery != 0;
        FillCountry(rng, Countries[size_t(i)], ids[size_t(i - 1)], name, Nationality(name), isListed);
        if (isListed)
            listed.push_back(i);
    }
    auto country = [&](int32_t slot) -> const Country& { return Countries[size_t(slot)]; };

    // Two divisions for each of the first fifty listed countries.
    DivisionCount = DivisionCapacity;
    // Maps a division's slot to its country's slot, which the players need below; the division
    // record is given only the country's Id. The extra element leaves index 0 unused.
    std::vector<int32_t> divisionCountry(size_t(DivisionCount) + 1);
    for (int32_t d = 1; d <= DivisionCount; ++d) {
        // Divisions 1 and 2 take listed[0], 3 and 4 take listed[1], and so on, so listed must hold
        // at least half as many countries as there are divisions.
        int32_t slot = listed[size_t((d - 1) / DivisionsPerCountry)];
        const auto& c = country(slot);
        std::string level = DivisionLevels[(d - 1) % DivisionsPerCountry];
        divisionCountry[size_t(d)] = slot;
        // For "Crestenland" the first two candidates with "Premier League" have 29 and 26
        // characters, over the limit of 25, so the bare level becomes the name.
        FillDivision(
            rng, Divisions[size_t(d)], c.Id,
            FirstThatFits({c.Nationality.Text + " " + level, c.Name.Text + " " + level, level}, MaxCompetitionName));
    }

    // A hundred clubs in each division.
    ClubCount = ClubCapacity;
    // Has to divide evenly: with a remainder, the last clubs would get a DivisionIndex past the
    // last division.
    const int32_t clubsPerDivision = ClubCount / DivisionCount;
    for (int32_t c = 1; c <= ClubCount; ++c)
        FillClub(rng, Clubs[size_t(c)], (c - 1) / clubsPerDivision, PlaceName(rng));

    // Players spread at random over the clubs, most of them from the club's
    // own country.
    PlayerCount = PlayerCapacity;
    for (int32_t p = 1; p <= PlayerCount; ++p) {
        int32_t club = rng.Range(0, ClubCount - 1);
        // With 100 clubs to a division, club 250 is in slot 251 and has DivisionIndex 2;
        // divisionCountry[3] is then listed[1], slot 2, which gives nationality index 1.
        int32_t home = divisionCountry[size_t(Clubs[size_t(club + 1)].DivisionIndex + 1)] - 1;
        int32_t nationality = rng.Chance(70) ? home : rng.Range(0, CountryCount - 1);
        FillPlayer(rng, Players[size_t(p)], club, uint8_t(nationality));
    }

    // Competitions, each list at its capacity, over the listed countries.
    auto listedCountry = [&](int32_t k) -> const Country& { return country(listed[size_t(k) % listed.size()]); };
    // Reused for each cup with every text overwritten. The clubs are drawn independently, so one
    // may appear twice in a cup.
    std::vector<std::string> entries(static_cast<size_t>(MaxCupEntries));
    CupCount = CupCapacity;
    for (int32_t k = 1; k <= CupCount; ++k) {
        const auto& c = listedCountry(k - 1);
        for (auto& entry : entries)
            entry = Clubs[size_t(rng.Range(1, ClubCount))].Name.Text;
        std::string name =
            k % 2 ? c.Name.Text + " Cup"
                  : FirstThatFits({c.Nationality.Text + " League Cup", c.Name.Text + " Trophy"}, MaxCompetitionName);
        FillCup(rng, Cups[size_t(k)], c.Id, name, entries, MaxItems);
    }

    ShieldCount = ShieldCapacity;
    for (int32_t k = 1; k <= ShieldCount; ++k) {
        const auto& c = listedCountry(k - 1);
        FillShield(rng, Shields[size_t(k)], c.Id,
                   FirstThatFits({c.Nationality.Text + " Super Shield", c.Name.Text + " Shield"}, MaxCompetitionName),
                   MaxItems);
    }

    PlayoffCount = PlayoffCapacity;
    for (int32_t k = 1; k <= PlayoffCount; ++k) {
        const auto& c = listedCountry(k - 1);
        FillPlayoff(rng, Playoffs[size_t(k)], c.Id,
                    FirstThatFits({c.Name.Text + " Play-offs", "Promotion Play-offs"}, MaxCompetitionName), MaxItems);
    }

    FedCupCount = FedCupCapacity;
    for (int32_t k = 1; k <= FedCupCount; ++k)
        FillFedCup(rng, FedCups[size_t(k)], FedCupNames[k - 1], MaxFedCupListBytes, MaxItems);
}

}  // namespace sample_data
