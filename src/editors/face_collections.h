#pragma once
// The face editor's built-in image collections: 31 collections of 212
// images. Images are numbered from 1; the collections that exist per race
// are indexed by race (0 Caucasian, 1 Afro-Caribbean, 2 Asian, 3 Oriental,
// 4 Latin).
#include "platform/image_collection.h"

#include <array>
#include <map>

namespace editors {

inline constexpr int RaceCount = 5;

struct FaceCollections {
    platform::ImageCollection BackImages;                     // 8 photo backgrounds, 122 x 118
    std::array<platform::ImageCollection, RaceCount> Eyes;    // 5 heads with eyes each, 100 x 120
    std::array<platform::ImageCollection, RaceCount> Chins;   // 12 each, 100 x 72
    std::array<platform::ImageCollection, RaceCount> Mouths;  // 7 each, 37 x 23
    std::array<platform::ImageCollection, RaceCount> Noses;   // 6 each, 30 x 44
    // Back hair, 6 images of 100 x 120 each.
    std::array<platform::ImageCollection, RaceCount> BlackBhair;
    std::map<int, platform::ImageCollection> BrownBhair;  // races 0 and 4 only
    platform::ImageCollection RedBhair;                   // race 0 only
    platform::ImageCollection BlondeBhair;                // race 0 only

    // The back-hair collection of a pair of hair colour and race; none for
    // grey hair and for the colours a race has no back hair in.
    const platform::ImageCollection* BackHair(int hairColour, int race) const;
};

// Fills every collection with the built-in art.
void LoadBuiltInCollections(FaceCollections& collections);

}  // namespace editors
