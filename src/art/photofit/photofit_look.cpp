#include "art/photofit/photofit_look.h"

#include <algorithm>

namespace art::photofit {

namespace {

// clang-format off
const std::array<RaceLook, RaceCount> Looks = {{
    // Caucasian: pale pink-beige, narrow nose, thin lips, light eyes.
    {QColor(238, 198, 168), QColor(251, 222, 198), QColor(214, 164, 134), QColor(146, 94, 72),
     QColor(201, 118, 108), QColor(146, 74, 68), QColor(112, 80, 54),
     {QColor(66, 118, 190), QColor(112, 70, 38), QColor(78, 128, 78), QColor(116, 134, 152),
      QColor(140, 108, 56)},
     32.0, 1.0, 1.0, 1.0, false},
    // Afro-Caribbean: deep brown, broad nose, full lips, dark eyes.
    {QColor(118, 76, 50), QColor(150, 102, 70), QColor(90, 56, 36), QColor(44, 26, 16),
     QColor(104, 58, 50), QColor(60, 32, 26), QColor(28, 20, 16),
     {QColor(62, 36, 20), QColor(48, 28, 16), QColor(74, 44, 24), QColor(56, 34, 22),
      QColor(40, 24, 14)},
     33.5, 1.45, 1.6, 1.0, false},
    // Asian: warm brown, dark heavy brows, dark eyes.
    {QColor(164, 110, 72), QColor(190, 136, 94), QColor(136, 88, 56), QColor(84, 52, 32),
     QColor(152, 90, 80), QColor(104, 58, 50), QColor(34, 26, 22),
     {QColor(70, 42, 22), QColor(54, 34, 20), QColor(82, 52, 28), QColor(62, 40, 24),
      QColor(90, 62, 34)},
     32.0, 1.2, 1.25, 1.0, false},
    // Oriental: light golden, broad face, small nose, narrow single-lid eyes.
    {QColor(238, 206, 160), QColor(250, 226, 188), QColor(212, 176, 128), QColor(150, 110, 72),
     QColor(206, 130, 114), QColor(150, 88, 76), QColor(32, 28, 26),
     {QColor(46, 32, 24), QColor(58, 40, 28), QColor(40, 28, 22), QColor(64, 44, 30),
      QColor(52, 36, 26)},
     34.0, 1.15, 1.1, 0.72, true},
    // Latin: olive tan, dark eyes and brows.
    {QColor(216, 168, 122), QColor(234, 192, 150), QColor(190, 140, 98), QColor(122, 82, 52),
     QColor(178, 106, 92), QColor(124, 68, 58), QColor(44, 32, 26),
     {QColor(86, 54, 28), QColor(64, 40, 22), QColor(96, 76, 40), QColor(74, 48, 26),
      QColor(104, 80, 46)},
     32.5, 1.1, 1.3, 1.0, false},
}};

const std::array<HairShade, HairColourCount> Shades = {{
    {QColor(34, 28, 26), QColor(74, 64, 60), QColor(14, 11, 10)},         // black
    {QColor(164, 162, 160), QColor(210, 208, 206), QColor(104, 102, 100)},  // grey
    {QColor(104, 66, 38), QColor(150, 102, 62), QColor(62, 38, 22)},        // medium brown
    {QColor(186, 88, 38), QColor(228, 132, 70), QColor(124, 52, 22)},       // ginger
    {QColor(222, 186, 108), QColor(248, 222, 156), QColor(168, 128, 62)},   // blonde
}};
// clang-format on

}  // namespace

const RaceLook& LookOf(int race)
{
    return Looks[std::clamp(race, 0, RaceCount - 1)];
}

const HairShade& ShadeOf(int hairColour)
{
    return Shades[std::clamp(hairColour, 0, HairColourCount - 1)];
}

}  // namespace art::photofit
