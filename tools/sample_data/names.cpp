/*
 * Builds names by joining syllables drawn from the tables below, and derives nationalities and
 * country codes from a finished country name by fixed rules. The club and ground functions take
 * the town from the caller, so that one club's texts can share a place. Lengths are counted in
 * bytes, which equal characters in Windows-1252, so a cut never splits a letter. Functions that
 * take the generator advance it, so the order of calls affects the names that follow.
 */
#include "sample_data/names.h"

namespace sample_data {
namespace {

// Letters above 0x7F are written as separate literals, so that a following
// letter is never read as part of the hexadecimal escape.
// clang-format off
const char* const SurnameStarts[] = {
    "Al", "Bar", "Ber", "Bran", "Cas", "Dal", "Dov", "Ed", "Fal", "Gar", "Har", "Jor", "Kel", "Lin",
    "Mar", "M" "\xFC" "l", "Nor", "Os", "Per", "Quin", "Ros", "Sal", "Tor", "Ul", "Van", "Wes", "Zel",
    "Jos", "Mu" "\xF1", "Ren", "S" "\xF6" "d", "Fran", "Gon", "Hol", "Iv", "Kar", "Lo", "Pa", "Sten",
    "Br" "\xFC", "Cor", "Du", "Fer", "Mor", "Ost", "Rod", "Tan", "Vic",
};
const char* const SurnameMiddles[] = {
    "a", "e", "i", "o", "an", "en", "er", "in", "or", "ar", "el", "ag", "ov", "ul", "im",
};
const char* const SurnameEnds[] = {
    "son", "sen", "ez", "es", "ini", "ov", "ski", "ton", "well", "berg", "mann", "ier", "eau",
    "\xE9", "o", "a", "er", "ley", "ham", "ard", "ens", "ic", "ler", "ado", "ek", "is",
    "\xE9" "s", "ch", "ari", "\xF1" "o", "\xE7" "a", "us",
};

// Shared by towns and countries, so a change here alters both and can lengthen the competition
// names built from a country.
const char* const PlaceStarts[] = {
    "Vald", "Ost", "Mer", "Cal", "Bren", "Tor", "Sal", "Lun", "Ard", "Bel", "Cor", "Dun", "Fen",
    "Gal", "Hal", "Kir", "Lor", "Mor", "Nor", "Pen", "Rav", "Sel", "Tal", "Ul", "Var", "Wyn", "Zar",
    "Ess", "\xC9" "l", "C" "\xF3" "r", "Alb", "Bram", "Crest", "Dor", "Elm", "Frey", "Glen", "Hart",
    "Ingle", "Kess", "Lang", "Mar", "Nant", "Oak", "Pryn", "Quel", "Rhos", "Stan", "Tre", "Vel",
};
const char* const PlaceMiddles[] = {"a", "e", "i", "o", "en", "er", "in", "an", "ul", "or"};
const char* const PlaceEnds[] = {
    "ford", "ton", "mouth", "ville", "bury", "dale", "burg", "stad", "holm", "ora", "ena", "ino",
    "ac", "\xE9" "s", "field", "wick", "ley", "port", "minster", "ia", "\xE1" "n", "gen", "by",
};

const char* const CountryEnds[] = {
    "ia", "land", "mark", "ova", "ania", "ovia", "essa", "ar", "\xFC" "ria", "ona", "istan", "ica",
};

const char* const ClubSuffixes[] = {" Utd", " City", " FC", " Town", " Rvs", " Ath", " Sp.", " Alb."};
const char* const ClubPrefixes[] = {"FC ", "AC ", "Real ", "SC ", "Dyn. ", "Sp. "};
const char* const ClubFullEnds[] = {
    " United", " City", " Athletic", " Rovers", " Wanderers", " Football Club", " Sporting Club", " Albion",
};
const char* const GroundEnds[] = {" Park", " Stadium", " Road", " Lane", " Arena", " Meadow"};
const char* const GroundStarts[] = {"Estadio ", "Stade ", "Stadion ", "Campo "};
// clang-format on

}  // namespace

// Cuts first and strips blanks second, because the cut itself can expose one: "Real Torbury" cut
// to 5 is "Real " and ends as "Real". Text that was short enough loses its trailing blanks too,
// and a text of blanks becomes empty.
std::string Fit(std::string text, size_t max)
{
    if (text.size() > max)
        text.resize(max);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Candidates go in order of preference. The list must not be empty, since the last one is read
// when none fits.
std::string FirstThatFits(std::initializer_list<std::string> candidates, size_t max)
{
    for (const auto& name : candidates)
        if (name.size() <= max)
            return name;
    return Fit(*(candidates.end() - 1), max);
}

std::string Surname(SampleRandom& rng)
{
    std::string name = rng.Pick(SurnameStarts);
    if (rng.Chance(45))
        name += rng.Pick(SurnameMiddles);
    name += rng.Pick(SurnameEnds);
    if (rng.Chance(4))  // a double-barrelled name now and then
        name += std::string("-") + rng.Pick(SurnameStarts) + rng.Pick(SurnameEnds);
    // The longest result is 4 + 2 + 4 letters, a hyphen and 4 + 4 more, 19 in all, so Fit cuts
    // nothing with the present syllables.
    return Fit(name, MaxSurname);
}

std::string PlaceName(SampleRandom& rng)
{
    // Short enough to stand alone as a club's name.
    for (;;) {
        std::string name = rng.Pick(PlaceStarts);
        if (rng.Chance(35))
            name += rng.Pick(PlaceMiddles);
        name += rng.Pick(PlaceEnds);
        // "Ingle" + "en" + "minster" has 14 letters and is drawn again; 11 is the most that
        // passes.
        if (name.size() <= MaxClubName - 1)
            return name;
    }
}

std::string CountryName(SampleRandom& rng)
{
    std::string name = rng.Pick(PlaceStarts);
    if (rng.Chance(40))
        name += rng.Pick(PlaceMiddles);
    name += rng.Pick(CountryEnds);
    return name;
}

// The first matching ending decides: "Valdia" gives "Valdian", "Ostland" "Ostlandish" and
// "Toristan" "Toristani".
std::string Nationality(const std::string& countryName)
{
    auto endsWith = [&](const std::string& end) {
        // The size test comes first, as the subtraction would wrap round for a name shorter than
        // the ending.
        return countryName.size() >= end.size() &&
               countryName.compare(countryName.size() - end.size(), end.size(), end) == 0;
    };
    if (endsWith("a"))
        return countryName + "n";
    if (endsWith("land") || endsWith("mark"))
        return countryName + "ish";
    if (endsWith("stan") || endsWith("ar"))
        return countryName + "i";
    // Every ending in CountryEnds meets a rule above, so this serves names formed in other ways.
    return countryName + "ian";
}

// Takes the first three unaccented letters as capitals and skips other bytes: "\xC9" "lia" gives
// "LIA". A name with fewer such letters is padded, so "Ul" would give "ULX" and an empty name
// "XXX".
std::string CountryCode(const std::string& countryName)
{
    std::string code;
    for (char c : countryName) {
        if (code.size() == 3)
            break;
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z')
            code += c;
    }
    while (code.size() < 3)
        code += 'X';
    return code;
}

std::string ClubName(SampleRandom& rng, const std::string& town)
{
    std::string name = town;
    // Of the ten values, 0 to 3 add a suffix, 4 and 5 a prefix, and 6 to 9 leave the town bare.
    int pattern = rng.Range(0, 9);
    if (pattern < 4)
        name = town + rng.Pick(ClubSuffixes);
    else if (pattern < 6)
        name = rng.Pick(ClubPrefixes) + town;
    // Drops the whole addition rather than cutting into it: "Valdford Utd" has 12 characters and
    // stays, "Valdford City" has 13 and becomes "Valdford".
    if (name.size() > MaxClubName)
        name = town;
    return Fit(name, MaxClubName);
}

std::string ClubFullName(SampleRandom& rng, const std::string& town)
{
    return town + rng.Pick(ClubFullEnds);
}

std::string GroundName(SampleRandom& rng, const std::string& town)
{
    if (rng.Chance(30))
        return rng.Pick(GroundStarts) + town;
    return town + rng.Pick(GroundEnds);
}

std::string FixedLetter(char letter)
{
    // The braces list two characters, so the NUL counts towards the string's size, which is 2.
    return std::string{letter, '\0'};
}

}  // namespace sample_data
