#pragma once
// The photofit picture of a face, stacked from eight layers onto a surface
// that is never cleared first, bottom first:
//   1 background  BackImages, image Background + 1        at (0, 2)   opaque
//   2 back hair   the pair's back-hair collection, image
//                 column 1 of the hair table's row          at (12, 0)  keyed
//   3 head, eyes  Eyes(Race), image Eyes + 1               at (11, 0)  keyed
//   4 chin        Chins(Race), image Chin + 1              at (11, 48) keyed
//   5 mouth       Mouths(Race), image Mouth + 1            at (42, 79) keyed
//   6 nose        Noses(Race), image Nose + 1              at (46, 44) keyed
//   7 beard       the bitmap <beard folder><Beard>.bmp     at (11, 0)  keyed
//   8 top hair    the bitmap <hair folder><column 0>.bmp   at (12, 0)  keyed
// Layers 7 and 8 exist only for the pairs of hair colour and race that have
// folders; their bitmaps are read from disk every time, through the
// collection tmpImage (image 1 the beard, image 2 the top hair), which is
// empty before and after. A value beyond its collection, and a missing or
// unreadable bitmap, leave that layer out.
#include "editors/face_collections.h"
#include "editors/face_hair_tables.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>

namespace editors {

struct PhotofitFace {
    uint8_t Race = 0;
    uint8_t HairColour = 0;
    uint8_t HairStyle = 0;  // row of the race's hair table
    uint8_t Eyes = 0;
    uint8_t Chin = 0;
    uint8_t Mouth = 0;
    uint8_t Nose = 0;
    uint8_t Beard = 0;
    uint8_t Background = 0;
};

// Where a composition puts its beard and top-hair paths: it builds both for a
// pair with folders and leaves them as they were for any other pair.
struct PhotofitFiles {
    std::string BeardFile;  // bytes, as the system names the file
    std::string HairFile;
};

// graphicsPath is the Graphics folder, ending in '/', as bytes.
void ComposePhotofit(QImage& surface, const PhotofitFace& face, const FaceCollections& collections,
                     const HairTables& tables, const std::string& graphicsPath, platform::ImageCollection& tmpImage,
                     PhotofitFiles& files);

}  // namespace editors
