#include "sample_data/player_maker.h"

#include "sample_data/names.h"

#include "art/photofit/hair_tables.h"

#include <algorithm>

namespace sample_data {
namespace {

using art::photofit::LastLongHair;
using art::photofit::LastShortHair;

// Races 0 Caucasian, 1 Afro-Caribbean, 2 Asian, 3 Oriental, 4 Latin; hair
// colours 0 Black, 1 Grey, 2 Brown, 3 Red, 4 Blonde: the last one each race
// offers.
constexpr int LastHairColour[5] = {4, 1, 1, 1, 2};
constexpr int Grey = 1;

int PickRace(SampleRandom& rng)
{
    int roll = rng.Range(0, 99);
    if (roll < 50)
        return 0;
    if (roll < 65)
        return 1;
    if (roll < 75)
        return 2;
    if (roll < 85)
        return 3;
    return 4;
}

uint8_t Around(SampleRandom& rng, int base, int spread, int lo, int hi)
{
    return uint8_t(std::clamp(base + rng.Range(-spread, spread), lo, hi));
}

void FillFace(SampleRandom& rng, data::Player& p)
{
    int race = PickRace(rng);
    int colour = rng.Range(0, LastHairColour[race]);
    if (colour == Grey && p.Age < 32)
        colour = 0;
    p.RaceIndex = uint8_t(race);
    p.HairColourIndex = uint8_t(colour);
    // Grey hair is always short: the face editor offers no long grey style.
    int lastStyle = colour == Grey ? LastShortHair[race] : LastLongHair[race];
    p.HairStyleIndex = uint8_t(rng.Range(0, lastStyle));
    p.EyesIndex = rng.Byte(0, 4);
    p.ChinIndex = rng.Byte(0, 11);
    p.MouthIndex = rng.Byte(0, 6);
    p.NoseIndex = rng.Byte(0, 5);
    p.BeardIndex = rng.Chance(60) ? 0 : rng.Byte(1, 6);
    p.BackgroundIndex = rng.Byte(0, 7);
}

// Positions 0 goalkeeper, 1 defender, 2 midfielder, 3 attacker: each shows in
// the skills that matter for it.
void FillStats(SampleRandom& rng, data::Player& p)
{
    int roll = rng.Range(0, 99);
    p.Position = uint8_t(roll < 10 ? 0 : roll < 45 ? 1 : roll < 80 ? 2 : 3);
    p.PreferredFoot = rng.Chance(72) ? 0 : 1;
    p.Temperament = rng.Byte(0, 9);
    int quality = rng.Range(30, 85);
    auto skill = [&](bool strong) { return Around(rng, strong ? quality + 10 : quality - 15, 12, 10, 99); };
    p.Handling = skill(p.Position == 0);
    p.Tackling = skill(p.Position == 1);
    p.Passing = skill(p.Position == 2);
    p.Shooting = skill(p.Position == 3);
    p.Heading = skill(p.Position == 1 || p.Position == 3);
    p.Pace = Around(rng, quality, 15, 25, 99);
    p.Strength = Around(rng, quality, 15, 25, 99);
    p.Flair = Around(rng, quality, 20, 25, 99);
}

}  // namespace

void FillPlayer(SampleRandom& rng, data::Player& p, int32_t clubIndex, uint8_t nationalityIndex)
{
    p.Byte1 = rng.Byte(0, 9);
    p.ClubIndex = clubIndex;
    p.Initial = FixedLetter(rng.Chance(8) ? '@' : char('A' + rng.Range(0, 25)));
    data::SetCountedString(p.Surname, Surname(rng));
    p.Age = uint8_t(rng.Chance(4) ? rng.Range(36, 44) : rng.Range(16, 35));
    p.Byte2 = rng.Byte(0, 9);
    p.NationalityIndex = nationalityIndex;
    FillFace(rng, p);
    p.Byte3 = rng.Byte(0, 9);
    FillStats(rng, p);
    p.Byte4 = rng.Byte(0, 9);
    // Carried through; kept within 0 to 32,767, the values the players
    // file's buffered reader reads as stored.
    p.Integer1 = int16_t(rng.Range(0, 32767));
    p.Integer2 = int16_t(rng.Range(0, 500));
    p.Integer3 = int16_t(rng.Range(0, 500));
    p.Integer4 = int16_t(rng.Range(0, 100));
    p.Byte5 = rng.Byte(0, 9);
    p.Byte6 = rng.Byte(0, 9);
}

}  // namespace sample_data
