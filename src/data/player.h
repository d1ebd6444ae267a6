#pragma once
// "Players.bin": one Player record per player. Names are edited in the main
// window, the nine face bytes by the face editor and thirteen statistics by
// the statistics editor; everything else is carried through.
#include "data/counted_string.h"

#include <cstdint>
#include <string>

namespace data {

struct Player {
    uint8_t Byte1 = 0;
    int32_t ClubIndex = 0;  // 0-based position of the player's club
    std::string Initial;    // FixedString of width 1; "@" means no initial
    CountedString Surname;  // tree text; renamed with at most 30 characters
    uint8_t Age = 0;
    uint8_t Byte2 = 0;
    uint8_t Temperament = 0;
    uint8_t NationalityIndex = 0;  // 0-based position in Countries
    // PlayerFace: the nine bytes of the photofit face.
    uint8_t RaceIndex = 0;
    uint8_t HairColourIndex = 0;
    uint8_t ChinIndex = 0;
    uint8_t EyesIndex = 0;
    uint8_t HairStyleIndex = 0;
    uint8_t MouthIndex = 0;
    uint8_t NoseIndex = 0;
    uint8_t BeardIndex = 0;
    uint8_t BackgroundIndex = 0;
    uint8_t Byte3 = 0;
    uint8_t Handling = 0, Tackling = 0, Passing = 0, Shooting = 0, Pace = 0;
    uint8_t Position = 0;
    uint8_t PreferredFoot = 0;
    uint8_t Heading = 0, Strength = 0, Flair = 0;
    uint8_t Byte4 = 0;
    int16_t Integer1 = 0, Integer2 = 0, Integer3 = 0, Integer4 = 0;
    uint8_t Byte5 = 0, Byte6 = 0;
};

template <class Io>
void Fields(Io& io, Player& r)
{
    io.Byte("Byte1", r.Byte1);
    io.Long("ClubIndex", r.ClubIndex);
    io.Fixed("Initial", r.Initial, 1);
    io.Text("Surname", r.Surname);
    io.Byte("Age", r.Age);
    io.Byte("Byte2", r.Byte2);
    io.Byte("Temperament", r.Temperament);
    io.Byte("NationalityIndex", r.NationalityIndex);
    io.Byte("RaceIndex", r.RaceIndex);
    io.Byte("HairColourIndex", r.HairColourIndex);
    io.Byte("ChinIndex", r.ChinIndex);
    io.Byte("EyesIndex", r.EyesIndex);
    io.Byte("HairStyleIndex", r.HairStyleIndex);
    io.Byte("MouthIndex", r.MouthIndex);
    io.Byte("NoseIndex", r.NoseIndex);
    io.Byte("BeardIndex", r.BeardIndex);
    io.Byte("BackgroundIndex", r.BackgroundIndex);
    io.Byte("Byte3", r.Byte3);
    io.Byte("Handling", r.Handling);
    io.Byte("Tackling", r.Tackling);
    io.Byte("Passing", r.Passing);
    io.Byte("Shooting", r.Shooting);
    io.Byte("Pace", r.Pace);
    io.Byte("Position", r.Position);
    io.Byte("PreferredFoot", r.PreferredFoot);
    io.Byte("Heading", r.Heading);
    io.Byte("Strength", r.Strength);
    io.Byte("Flair", r.Flair);
    io.Byte("Byte4", r.Byte4);
    io.Integer("Integer1", r.Integer1);
    io.Integer("Integer2", r.Integer2);
    io.Integer("Integer3", r.Integer3);
    io.Integer("Integer4", r.Integer4);
    io.Byte("Byte5", r.Byte5);
    io.Byte("Byte6", r.Byte6);
}

}  // namespace data
