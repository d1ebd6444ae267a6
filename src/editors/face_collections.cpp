/*
 * Fills the face editor's image collections from art drawn in code and picks the back-hair
 * collection for a hair colour and race. Drawings stay in one cache keyed by collection and race,
 * shared by all FaceCollections objects, so filling a second object draws nothing again. BackHair
 * returns pointers into the object itself, which must outlive them.
 */
#include "editors/face_collections.h"

#include "art/photofit/photofit_images.h"

#include <vector>

namespace editors {

namespace {

// The art is drawn in code, which takes a moment; every opening of the
// dialog fills its collections from the one drawing (QImage shares pixels).
const std::vector<QImage>& ArtOf(art::Collection collection, int race)
{
    // Entries are never erased and std::map keeps its elements in place, so a returned reference
    // stays valid when later calls add drawings.
    static std::map<std::pair<art::Collection, int>, std::vector<QImage>> drawn;
    auto [place, added] = drawn.try_emplace({collection, race});
    if (added)
        place->second = art::PhotofitCollection(collection, race);
    return place->second;
}

void Fill(platform::ImageCollection& target, art::Collection collection, int race)
{
    int position = 0;
    for (const QImage& image : ArtOf(collection, race)) {
        ++position;
        target.Add(position, QStringLiteral("image%1").arg(position), image);
    }
}

}  // namespace

const platform::ImageCollection* FaceCollections::BackHair(int hairColour, int race) const
{
    // Stops a bad race before it indexes the array below; race 5 would be one past the end.
    if (race < 0 || race >= RaceCount)
        return nullptr;
    switch (hairColour) {
    case 0: return &BlackBhair[size_t(race)];
    case 2:
        // Uses find because operator[] would insert an entry and does not work on a const map.
        if (auto found = BrownBhair.find(race); found != BrownBhair.end())
            return &found->second;
        return nullptr;
    case 3: return race == 0 ? &RedBhair : nullptr;
    case 4: return race == 0 ? &BlondeBhair : nullptr;
    default:  // grey hair shows no back hair
        return nullptr;
    }
}

void LoadBuiltInCollections(FaceCollections& collections)
{
    Fill(collections.BackImages, art::Collection::BackImages, 0);
    for (int race = 0; race < RaceCount; ++race) {
        const size_t r = size_t(race);
        Fill(collections.Eyes[r], art::Collection::Eyes, race);
        Fill(collections.Chins[r], art::Collection::Chins, race);
        Fill(collections.Mouths[r], art::Collection::Mouths, race);
        Fill(collections.Noses[r], art::Collection::Noses, race);
        Fill(collections.BlackBhair[r], art::Collection::BlackBhair, race);
    }
    // operator[] creates these two entries; BackHair returns null for brown hair of the other
    // races.
    for (int race : {0, 4})
        Fill(collections.BrownBhair[race], art::Collection::BrownBhair, race);
    Fill(collections.RedBhair, art::Collection::RedBhair, 0);
    Fill(collections.BlondeBhair, art::Collection::BlondeBhair, 0);
}

}  // namespace editors
