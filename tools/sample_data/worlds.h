#pragma once
// The two sample game worlds. Each fills the global record tables of the data
// layer and sets their counts; the same world comes out on every run.
namespace sample_data {

// A plausible little world: four listed countries and an unlisted one with
// distinct ids, nine divisions, 36 clubs of 15 to 30 players each, cups,
// shields and play-offs under the listed countries, two federation cups.
// The last country's Id is not 55, so the tree's build takes no step.
void FillSmallWorld();

// Every table at its capacity: 200 countries, 100 divisions, 5 federation
// cups, 200 cups of 200 entries and 100 items, 150 shields and 150 play-offs
// of 100 items, 10,000 clubs and 40,000 players. The last country's Id is
// 55, as in the game's own data, so the tree's build takes its step.
void FillFullWorld();

}  // namespace sample_data
