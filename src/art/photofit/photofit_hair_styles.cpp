#include "art/photofit/photofit_hair_styles.h"

#include <algorithm>
#include <iterator>

namespace art::photofit {

namespace {

// What of a row's look race 1 keeps; it wears the rest in tight curls
// (Texture::Curls) with a matt shine (0.15).
enum class Kept { Neither, Grain, Shine, Both };

struct Row {
    int Number;
    Kept ForRace1;
    Style Look;
};

// One row per top-hair number the hair tables use, in number order; any
// other number has the plain Style{}.
// clang-format off
constexpr Row Rows[] = {
    {1, Kept::Neither,  // shaved
     {.CentreY = 27, .TempleY = 31, .Stubble = 0.55, .StubbleTop = 200}},
    {2, Kept::Grain,  // side parting
     {.Top = 6, .Side = 2.6, .CentreY = 29, .TempleY = 28, .Part = -11, .Grain = Texture::Parted}},
    {3, Kept::Grain,  // flat-top
     {.Shape = Outline::Flat, .Top = 5, .Side = 1.4, .CentreY = 29, .TempleY = 28, .SideburnY = 50,
      .Grain = Texture::Bristles}},
    {4, Kept::Shine,  // crew cut
     {.Top = 2.5, .Side = 1.5, .CentreY = 29, .TempleY = 28, .SideburnY = 50, .Grain = Texture::Bristles,
      .Shine = 0.25}},
    {5, Kept::Neither,  // short crop with a little fringe
     {.Top = 2.6, .Side = 1.6, .Line = Front::Straight, .CentreY = 32, .TempleY = 33, .Grain = Texture::Forward,
      .Teeth = 1.5}},
    {6, Kept::Neither,  // receding
     {.Top = 2.2, .Side = 1.6, .Line = Front::Receding, .CentreY = 25, .TempleY = 20, .Inset = 9,
      .Grain = Texture::Back}},
    {7, Kept::Both,  // swept back
     {.Top = 6.5, .Side = 2.4, .CentreY = 27, .TempleY = 26, .Grain = Texture::Back, .Shine = 0.6}},
    {8, Kept::Grain,  // centre parting, curtains
     {.Top = 4, .Side = 3, .Line = Front::Curtains, .CentreY = 26, .TempleY = 39, .Part = 0.01,
      .Grain = Texture::Parted}},
    {9, Kept::Grain,  // feathered, layered
     {.Shape = Outline::Ragged, .Top = 5, .Side = 2.6, .Line = Front::Swept, .CentreY = 31, .TempleY = 29, .Sweep = 5,
      .Part = 9, .Grain = Texture::Parted, .Bump = 2.2, .Teeth = 2}},
    {10, Kept::Grain,  // short curls
     {.Shape = Outline::Bumpy, .Top = 3.5, .Side = 2.5, .CentreY = 31, .TempleY = 34, .Grain = Texture::Curls,
      .Bump = 2.6}},
    {11, Kept::Grain,  // wavy, swept to the side
     {.Shape = Outline::Ragged, .Top = 6, .Side = 3, .Line = Front::Swept, .CentreY = 32, .TempleY = 29, .Sweep = 9,
      .Part = -12, .Grain = Texture::Parted, .Bump = 1.5}},
    {13, Kept::Grain,  // mop-top fringe
     {.Top = 6, .Side = 3.5, .Line = Front::Straight, .CentreY = 38, .TempleY = 39, .SideY = 50,
      .Grain = Texture::Forward, .Teeth = 2.5}},
    {14, Kept::Grain,  // side parting with a long fringe
     {.Top = 6, .Side = 2.6, .Line = Front::Swept, .CentreY = 33, .TempleY = 30, .Sweep = 8, .Part = -12,
      .Grain = Texture::Parted, .Teeth = 2}},
    {15, Kept::Grain,  // high and tight
     {.Top = 2.5, .Side = 0, .CentreY = 29, .TempleY = 31, .Grain = Texture::Bristles, .Stubble = 0.5,
      .StubbleTop = 30}},
    {16, Kept::Grain,  // thinning on top
     {.Top = 1.5, .Side = 1.6, .Line = Front::Receding, .CentreY = 27, .TempleY = 24, .Inset = 7,
      .Grain = Texture::Back, .Stubble = 0.35, .StubbleTop = -1}},
    {20, Kept::Both,  // slicked back
     {.Top = 3.5, .Side = 1.8, .CentreY = 27, .TempleY = 26, .Grain = Texture::Back, .Shine = 0.9}},
    {21, Kept::Grain,  // messy
     {.Shape = Outline::Ragged, .Top = 5, .Side = 3, .Line = Front::Straight, .CentreY = 33, .TempleY = 34,
      .Grain = Texture::Forward, .Bump = 2.5, .Teeth = 3}},
    {23, Kept::Both,  // quiff
     {.Top = 4.5, .Side = 2.2, .CentreY = 28, .TempleY = 27, .Grain = Texture::Back, .Bump = 7, .Shine = 0.7}},
    {25, Kept::Grain,  // long curtains
     {.Top = 5, .Side = 4, .Line = Front::Curtains, .CentreY = 26, .TempleY = 42, .SideY = 51, .Part = 0.01,
      .Grain = Texture::Parted}},
    {26, Kept::Grain,  // bald, with hair left at the sides
     {.Top = 0, .Side = 1.5, .Line = Front::Receding, .CentreY = 60, .TempleY = 38, .Inset = 3, .Grain = Texture::Back,
      .Stubble = 0}},
    {31, Kept::Both,  // gelled spikes
     {.Shape = Outline::Spiky, .Top = 2, .Side = 1.8, .CentreY = 29, .Grain = Texture::Bristles, .Bump = 5, .Spikes = 8,
      .Shine = 0.7}},
    {32, Kept::Grain,  // floppy fringe
     {.Top = 5, .Side = 3, .Line = Front::Straight, .CentreY = 39, .TempleY = 38, .Grain = Texture::Forward,
      .Teeth = 3}},
    {33, Kept::Grain,  // short spikes
     {.Shape = Outline::Spiky, .Top = 2.5, .Side = 1.8, .CentreY = 30, .Grain = Texture::Bristles, .Bump = 3.5,
      .Spikes = 9}},
    {34, Kept::Grain,  // bowl cut
     {.Top = 5, .Side = 4, .Line = Front::Straight, .CentreY = 38, .TempleY = 38, .Inset = -2, .SideY = 53,
      .SideburnY = 53, .Grain = Texture::Forward}},
    {35, Kept::Grain,  // high-top fade
     {.Shape = Outline::Flat, .Top = 7, .Side = 0.5, .Grain = Texture::Curls, .Stubble = 0.6, .StubbleTop = 36}},
    {37, Kept::Grain,  // short afro
     {.Shape = Outline::Bumpy, .Top = 4, .Side = 3, .Grain = Texture::Curls, .Bump = 2}},
    {38, Kept::Both,  // cornrows
     {.Top = 1.5, .Side = 1, .CentreY = 27, .TempleY = 27, .Grain = Texture::Rows, .Shine = 0.3}},
    {39, Kept::Grain,  // flat-top, shaved sides
     {.Shape = Outline::Flat, .Top = 4.5, .Side = 0.5, .Grain = Texture::Curls, .Stubble = 0.55, .StubbleTop = 33}},
    {40, Kept::Grain,  // close crop with a shaved parting
     {.Top = 1.8, .Side = 1.2, .Grain = Texture::Curls, .ShavedLine = true}},
    {41, Kept::Grain,  // twists
     {.Shape = Outline::Bumpy, .Top = 4.5, .Side = 2.5, .Grain = Texture::Twists, .Bump = 1.8}},
    {42, Kept::Grain,  // short dreads
     {.Shape = Outline::Bumpy, .Top = 5, .Side = 3, .CentreY = 30, .Grain = Texture::Twists, .Bump = 2.8}},
    {43, Kept::Grain,  // medium afro
     {.Shape = Outline::Bumpy, .Top = 6, .Side = 5, .SideY = 50, .Grain = Texture::Curls, .Bump = 3}},
    {44, Kept::Neither,  // shaved, with lines cut in
     {.Stubble = 0.6, .StubbleTop = 200, .ShavedLine = true}},
    {45, Kept::Grain,  // big afro
     {.Shape = Outline::Bumpy, .Top = 7, .Side = 8, .CentreY = 30, .SideY = 52, .Grain = Texture::Curls, .Bump = 3.5}},
    {46, Kept::Both,  // waves
     {.Top = 1.6, .Side = 1.2, .Grain = Texture::Waves, .Shine = 0.35}},
    {47, Kept::Grain,  // receding, short
     {.Top = 2, .Side = 1.5, .Line = Front::Receding, .CentreY = 25, .TempleY = 21, .Inset = 9,
      .Grain = Texture::Curls}},
    {48, Kept::Grain,  // short afro with a side parting
     {.Shape = Outline::Bumpy, .Top = 3, .Side = 2.5, .Part = -10, .Grain = Texture::Curls, .Bump = 1.8,
      .ShavedLine = true}},
    {49, Kept::Grain,  // long spiky fringe
     {.Shape = Outline::Ragged, .Top = 5, .Side = 3, .Line = Front::Straight, .CentreY = 36, .TempleY = 37,
      .Grain = Texture::Forward, .Bump = 2, .Teeth = 5}},
    {50, Kept::Both,  // heavy straight fringe
     {.Top = 6, .Side = 4, .Line = Front::Straight, .CentreY = 40, .TempleY = 40, .SideY = 50,
      .Grain = Texture::Forward, .Shine = 0.7}},
    {51, Kept::Grain,  // brushed-up spikes
     {.Shape = Outline::Spiky, .Top = 3, .Side = 1.5, .CentreY = 29, .Grain = Texture::Bristles, .Bump = 4.5,
      .Spikes = 11}},
};
// clang-format on

}  // namespace

Style StyleOf(int number, int race)
{
    const auto matches = [number](const Row& r) { return r.Number == number; };
    const Row* row = std::find_if(std::begin(Rows), std::end(Rows), matches);
    const bool found = row != std::end(Rows);
    Style s = found ? row->Look : Style{};
    const Kept kept = found ? row->ForRace1 : Kept::Neither;
    if (race == 1) {
        if (kept != Kept::Grain && kept != Kept::Both)
            s.Grain = Texture::Curls;
        if (kept != Kept::Shine && kept != Kept::Both)
            s.Shine = 0.15;
    }
    return s;
}

}  // namespace art::photofit
