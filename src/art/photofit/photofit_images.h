#pragma once
// The face editor's built-in photofit pictures: 30 image collections holding
// 212 images, drawn in code (the dialog's 31st collection, tmpImage, starts
// empty and holds the beard and top-hair bitmaps during a composition). Every image is QImage::Format_RGB32 and fully
// opaque; the parts that a keyed draw leaves out are exactly PhotofitKeyColour
// (red 255, green 0, blue 143), with no edge pixel blended towards it.
//
// Where the layers go on the 130 x 128 photo (the art is drawn to line up so):
//   background (BackImages) at (0, 2), opaque; back hair at (12, 0); head
//   with eyes (Eyes) at (11, 0); chin at (11, 48); mouth at (42, 79); nose at
//   (46, 44); the beard bitmap at (11, 0) and the top-hair bitmap at (12, 0),
//   all keyed.
//
// Collections and their instances:
//   BackImages   one instance (race ignored)   8 images  122 x 118
//   Eyes         races 0-4                     5 each    100 x 120
//   Chins        races 0-4                     12 each   100 x 72
//   Mouths       races 0-4                     7 each    37 x 23
//   Noses        races 0-4                     6 each    30 x 44
//   BlackBhair   races 0-4                     6 each    100 x 120
//   BrownBhair   races 0 and 4                 6 each    100 x 120
//   RedBhair     race 0                        6         100 x 120
//   BlondeBhair  race 0                        6         100 x 120
// Races: 0 Caucasian, 1 Afro-Caribbean, 2 Asian, 3 Oriental, 4 Latin.
//
// Blank images (every pixel the key colour): image 6 of every back-hair
// collection, image 5 of every back-hair collection but BlackBhair(1), and
// images 3 and 4 of BlackBhair(1). Every other image has visible pixels.
#include <QImage>
#include <QRgb>

#include <vector>

namespace art {

inline constexpr QRgb PhotofitKeyColour = 0xFFFF008Fu;

enum class Collection {
    BackImages,
    Eyes,
    Chins,
    Mouths,
    Noses,
    BlackBhair,
    BrownBhair,
    RedBhair,
    BlondeBhair,
};

// Number of images in each instance of the collection (8, 5, 12, 7, 6, 6 ...).
int CollectionImageCount(Collection collection);

// Whether the collection has an instance for race (0 to 4). BackImages has
// one instance for every race value.
bool CollectionExists(Collection collection, int race);

// All images of the instance, image 1 at index 0; empty when the instance
// does not exist. Drawn afresh on each call.
std::vector<QImage> PhotofitCollection(Collection collection, int race);

// Image `image` (1-based) of the instance; a null QImage when the instance or
// the image does not exist.
QImage PhotofitImage(Collection collection, int race, int image);

}  // namespace art
