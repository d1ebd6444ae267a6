#pragma once
// The colours and proportions that tell the five races apart, and the five
// hair colours. Races: 0 Caucasian, 1 Afro-Caribbean, 2 Asian, 3 Oriental,
// 4 Latin. Hair colours: 0 black, 1 grey, 2 brown, 3 red, 4 blonde.
#include <QColor>

#include <array>

namespace art::photofit {

inline constexpr int RaceCount = 5;
inline constexpr int HairColourCount = 5;

struct RaceLook {
    QColor Skin;       // the face's main tone
    QColor SkinLight;  // where the light falls (upper left)
    QColor SkinShade;  // turning away from the light
    QColor SkinDark;   // outlines and creases
    QColor Lip;
    QColor LipDark;
    QColor Brow;
    std::array<QColor, 5> Iris;  // one per eyes image
    double HeadRx;               // half-width of the skull
    double NoseWidth;            // 1 is a narrow European nose
    double LipFullness;          // 1 is thin lips
    double EyeOpen;              // height of the eye opening, 1 is round
    bool Monolid;                // a single upper lid line with no crease
};

const RaceLook& LookOf(int race);

struct HairShade {
    QColor Base;
    QColor Light;
    QColor Dark;
};

const HairShade& ShadeOf(int hairColour);

}  // namespace art::photofit
