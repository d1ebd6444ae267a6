#pragma once
// A sample player whose face and statistics lie within what the face and
// statistics editors offer, so opening either editor on him changes nothing.
#include "sample_data/sample_random.h"

#include "data/player.h"

namespace sample_data {

// clubIndex: the club's slot less one; nationalityIndex: a country's slot
// less one (0 to the number of countries less one).
void FillPlayer(SampleRandom& rng, data::Player& player, int32_t clubIndex, uint8_t nationalityIndex);

}  // namespace sample_data
