#pragma once
// Fill one record of each kind with a plausible sample: the fields the editor
// uses from the arguments, the carried-through fields from the generator.
// Every record is filled in place (a cup holds room for 200 entries and 100
// items). A FixedString holds its letter and terminator, as a load leaves it.
#include "sample_data/sample_random.h"

#include "data/tables.h"

#include <string>
#include <vector>

namespace sample_data {

void FillCountry(SampleRandom& rng, data::Country& country, uint8_t id, const std::string& name,
                 const std::string& nationality, bool listed);
void FillDivision(SampleRandom& rng, data::Division& division, uint8_t countryId, const std::string& name);
void FillClub(SampleRandom& rng, data::Club& club, int32_t divisionIndex, const std::string& town);
// One entry per text (at most 200), itemCount items (at most 100).
void FillCup(SampleRandom& rng, data::Cup& cup, uint8_t countryId, const std::string& name,
             const std::vector<std::string>& entryTexts, int itemCount);
void FillShield(SampleRandom& rng, data::Shield& shield, uint8_t countryId, const std::string& name, int itemCount);
void FillPlayoff(SampleRandom& rng, data::Playoff& playoff, uint8_t countryId, const std::string& name, int itemCount);
// Three byte lists of listBytes each (at most 150), itemCount items.
void FillFedCup(SampleRandom& rng, data::FedCup& fedCup, const std::string& name, int listBytes, int itemCount);

}  // namespace sample_data
