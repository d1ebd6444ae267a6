/*
 * Turns a collection, a race and a 1-based image number into a picture by handing them to the
 * drawing function for that part. One switch holds the image counts and another the races that
 * exist, and both the single-image and the whole-collection call go by them, so a new collection
 * must agree with both and with the dispatch. Nothing is kept between calls: each request draws
 * its images again.
 */
#include "art/photofit/photofit_images.h"

#include "art/photofit/photofit_parts.h"

namespace art {

namespace {

bool ValidRace(int race)
{
    return race >= 0 && race <= 4;
}

// The hair colour whose back hair the collection holds.
int HairColourOf(Collection collection)
{
    switch (collection) {
    case Collection::BrownBhair: return 2;
    case Collection::RedBhair: return 3;
    case Collection::BlondeBhair: return 4;
    // BlackBhair lands here, 0 being black.
    default: return 0;
    }
}

}  // namespace

int CollectionImageCount(Collection collection)
{
    switch (collection) {
    case Collection::BackImages: return 8;
    case Collection::Eyes: return 5;
    case Collection::Chins: return 12;
    case Collection::Mouths: return 7;
    default: return 6;  // noses and the back hair
    }
}

bool CollectionExists(Collection collection, int race)
{
    switch (collection) {
    case Collection::BackImages: return true;
    case Collection::BrownBhair: return race == 0 || race == 4;
    case Collection::RedBhair:
    case Collection::BlondeBhair: return race == 0;
    default: return ValidRace(race);
    }
}

QImage PhotofitImage(Collection collection, int race, int image)
{
    // This test has to come before the dispatch: DrawHead clamps its image number, so Eyes image 6
    // would otherwise come back as a copy of image 5 instead of a null image.
    if (!CollectionExists(collection, race) || image < 1 || image > CollectionImageCount(collection))
        return {};
    switch (collection) {
    case Collection::BackImages: return photofit::DrawBackground(image);
    case Collection::Eyes: return photofit::DrawHead(race, image);
    case Collection::Chins: return photofit::DrawChin(race, image);
    case Collection::Mouths: return photofit::DrawMouth(race, image);
    case Collection::Noses: return photofit::DrawNose(race, image);
    case Collection::BlackBhair:
    case Collection::BrownBhair:
    case Collection::RedBhair:
    case Collection::BlondeBhair: return photofit::DrawBackHair(race, HairColourOf(collection), image);
    }
    return {};
}

std::vector<QImage> PhotofitCollection(Collection collection, int race)
{
    std::vector<QImage> images;
    if (!CollectionExists(collection, race))
        return images;
    const int count = CollectionImageCount(collection);
    images.reserve(count);
    for (int i = 1; i <= count; ++i)
        images.push_back(PhotofitImage(collection, race, i));
    return images;
}

}  // namespace art
