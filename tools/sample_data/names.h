#pragma once
// Made-up names for the sample worlds, built from syllables. Texts are bytes
// of Windows-1252, as the game stores them; some syllables carry letters above
// 0x7F (é 0xE9, ü 0xFC, ñ 0xF1, ö 0xF6, ó 0xF3, á 0xE1, ç 0xE7, É 0xC9), so
// the code page is exercised wherever a name is shown or edited.
#include "sample_data/sample_random.h"

#include <initializer_list>
#include <string>

namespace sample_data {

// Limits of the name editor, which the samples keep to.
constexpr size_t MaxClubName = 12;
constexpr size_t MaxCompetitionName = 25;  // divisions, cups, shields, play-offs, federation cups
constexpr size_t MaxSurname = 30;

std::string Surname(SampleRandom& rng);      // 3 to 14 characters
std::string PlaceName(SampleRandom& rng);    // a town, 4 to 11 characters
std::string CountryName(SampleRandom& rng);  // 5 to 13 characters
std::string Nationality(const std::string& countryName);
std::string CountryCode(const std::string& countryName);  // three capitals

// "Valmora Utd", "FC Torbury": at most MaxClubName characters.
std::string ClubName(SampleRandom& rng, const std::string& town);
std::string ClubFullName(SampleRandom& rng, const std::string& town);
std::string GroundName(SampleRandom& rng, const std::string& town);

// The letter of a FixedString of width 1 as a load leaves it: the character
// and its NUL terminator.
std::string FixedLetter(char letter);

// Cut to at most max characters, without a trailing blank.
std::string Fit(std::string text, size_t max);

// The first candidate of at most max characters, else the last one cut.
std::string FirstThatFits(std::initializer_list<std::string> candidates, size_t max);

}  // namespace sample_data
