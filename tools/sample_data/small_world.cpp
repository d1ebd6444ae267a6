/*
 * Builds the sample world top down in the global tables: countries with their divisions and clubs,
 * then players, then competitions, and last the federation cups. Each record takes the slot its
 * count reaches after being raised, so records start at slot 1, while links between records hold
 * the slot less one. The first pass also keeps each club's name and country, which the later
 * passes use for cup entries and nationalities.
 */
#include "sample_data/worlds.h"

#include "sample_data/names.h"
#include "sample_data/player_maker.h"
#include "sample_data/record_makers.h"

#include "data/tables.h"

#include <set>
#include <string>
#include <vector>

namespace sample_data {
namespace {

// Accented letters are single bytes, and the literals break after them because a hex escape
// swallows any hex digits that follow: unbroken, the F1 in "Peñalba" would take in the next "a".
struct SmallCountry {
    uint8_t Id;
    const char* Name;
    const char* Nationality;
    bool Listed;
    const char* FirstTown;  // a fixed name, so the world surely holds é, ü and ñ
    std::vector<const char*> Divisions;
};

// The unlisted country stands between listed ones; the last Id is not 55.
// clang-format off
const SmallCountry SmallCountries[] = {
    {12, "Aldenmark", "Aldenish", true, "M" "\xFC" "nsterholm", {"Aldenish Premier League", "Aldenish First Division"}},
    {31, "Besquia", "Besquian", true, "Bel" "\xE9" "n", {"Liga Besquia", "Segunda Besquia"}},
    {47, "Corvallia", "Corvallian", true, "Valmora", {"Corvallia Superliga", "Corvallia Liga Dos"}},
    {8, "Estravia", "Estravian", false, "Ostravik", {"Estravian League"}},
    {63, "Sa" "\xF1" "orra", "Sa" "\xF1" "orran", true, "Pe" "\xF1" "alba", {"Primera Sa" "\xF1" "orra", "Segunda Sa" "\xF1" "orra"}},
};
// clang-format on

constexpr int ClubsPerDivision = 4;

}  // namespace

void FillSmallWorld()
{
    using namespace data;
    ResetTables();
    // All the fillers share this generator, so adding, dropping or moving one draw changes every
    // record filled after it.
    SampleRandom rng(2000);

    std::set<std::string> towns;
    // Draws until the set accepts a name; a rejected draw still advances the generator.
    auto newTown = [&] {
        std::string town;
        do
            town = PlaceName(rng);
        while (!towns.insert(town).second);
        return town;
    };

    // Clubs' names per country, for the cups' entries.
    std::vector<std::vector<std::string>> clubNames;
    std::vector<int32_t> clubCountry;  // country slot less one, by club slot less one

    for (const auto& sc : SmallCountries) {
        ++CountryCount;
        FillCountry(rng, Countries[size_t(CountryCount)], sc.Id, sc.Name, sc.Nationality, sc.Listed);
        clubNames.emplace_back();
        bool firstClub = true;
        for (const char* divisionName : sc.Divisions) {
            ++DivisionCount;
            FillDivision(rng, Divisions[size_t(DivisionCount)], sc.Id, divisionName);
            for (int k = 0; k < ClubsPerDivision; ++k) {
                std::string town = firstClub ? std::string(sc.FirstTown) : newTown();
                // Enters the fixed first town too, so later draws cannot repeat it; for a drawn
                // town this changes nothing.
                towns.insert(town);
                firstClub = false;
                ++ClubCount;
                FillClub(rng, Clubs[size_t(ClubCount)], DivisionCount - 1, town);
                // Read back after FillClub, so cup entries match the stored name.
                clubNames.back().push_back(Clubs[size_t(ClubCount)].Name.Text);
                clubCountry.push_back(CountryCount - 1);
            }
        }
    }

    for (int32_t club = 0; club < ClubCount; ++club) {
        int squad = rng.Range(15, 30);
        for (int k = 0; k < squad; ++k) {
            // The second draw can also land on the home country, so about 84% are home players: 80
            // + 20 / 5.
            int32_t nationality = rng.Chance(80) ? clubCountry[size_t(club)] : rng.Range(0, CountryCount - 1);
            ++PlayerCount;
            FillPlayer(rng, Players[size_t(PlayerCount)], club, uint8_t(nationality));
        }
    }

    // Competitions under the listed countries; the first two also have a
    // league cup.
    int listedSeen = 0;
    // clubNames has a row for the unlisted country as well, which keeps i in step.
    for (size_t i = 0; i < std::size(SmallCountries); ++i) {
        const auto& sc = SmallCountries[i];
        if (!sc.Listed)
            continue;
        std::string country = sc.Name, nationality = sc.Nationality;
        ++CupCount;
        FillCup(rng, Cups[size_t(CupCount)], sc.Id, country + " Cup", clubNames[i], rng.Range(6, 16));
        // Counts listed countries, not rows, so an unlisted one uses up no turn.
        if (listedSeen++ < 2) {
            ++CupCount;
            FillCup(rng, Cups[size_t(CupCount)], sc.Id, nationality + " League Cup", clubNames[i], rng.Range(0, 8));
        }
        ++ShieldCount;
        FillShield(rng, Shields[size_t(ShieldCount)], sc.Id,
                   FirstThatFits({nationality + " Super Shield", country + " Shield"}, MaxCompetitionName),
                   rng.Range(2, 10));
        ++PlayoffCount;
        FillPlayoff(rng, Playoffs[size_t(PlayoffCount)], sc.Id, country + " Play-offs", rng.Range(2, 10));
    }

    FedCupCount = 2;
    FillFedCup(rng, FedCups[1], "Continental Champions Cup", 16, 12);
    // clang-format off
    FillFedCup(rng, FedCups[2], "Troph" "\xE9" "e des Nations", 12, 8);
    // clang-format on
}

}  // namespace sample_data
