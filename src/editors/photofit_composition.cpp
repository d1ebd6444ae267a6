/*
 * Stacks the layers of a face picture onto a surface, later draws over earlier ones. The first six
 * come from the built-in collections; beard and top hair are loaded from bitmap files and pass
 * through tmpImage. One hair row serves both ends of the stack: its column 1 picks the back hair,
 * its column 0 the top-hair file.
 */
#include "editors/photofit_composition.h"

#include "art/photofit/photofit_folders.h"

namespace editors {

namespace {

using art::photofit::PhotofitFolders;
using platform::DrawMode;
using platform::ImageCollection;

const ImageCollection* RaceInstance(const std::array<ImageCollection, RaceCount>& instances, int race)
{
    // Only the upper bound is tested; the races passed in are unsigned bytes.
    return race < RaceCount ? &instances[size_t(race)] : nullptr;
}

void DrawLayer(const ImageCollection* collection, int image, QImage& surface, int x, int y, DrawMode mode)
{
    if (collection)
        collection->Draw(image, surface, x, y, mode);
}

}  // namespace

void ComposePhotofit(QImage& surface, const PhotofitFace& face, const FaceCollections& collections,
                     const HairTables& tables, const std::string& graphicsPath, ImageCollection& tmpImage,
                     PhotofitFiles& files)
{
    const std::span<const HairRow> hairTable = RaceHairTable(tables, face.Race);
    // Null when the style lies past the race's last row, and for an unknown race, whose table is
    // empty.
    const HairRow* style = face.HairStyle < hairTable.size() ? &hairTable[face.HairStyle] : nullptr;

    // Stored values count from 0, images from 1: Background 7 draws image 8. The sum is an int, so
    // 255 gives 256 and does not wrap to 0.
    collections.BackImages.Draw(face.Background + 1, surface, 0, 2, DrawMode::Opaque);
    if (style)
        DrawLayer(collections.BackHair(face.HairColour, face.Race), (*style)[1], surface, 12, 0, DrawMode::Keyed);
    DrawLayer(RaceInstance(collections.Eyes, face.Race), face.Eyes + 1, surface, 11, 0, DrawMode::Keyed);
    DrawLayer(RaceInstance(collections.Chins, face.Race), face.Chin + 1, surface, 11, 48, DrawMode::Keyed);
    DrawLayer(RaceInstance(collections.Mouths, face.Race), face.Mouth + 1, surface, 42, 79, DrawMode::Keyed);
    DrawLayer(RaceInstance(collections.Noses, face.Race), face.Nose + 1, surface, 46, 44, DrawMode::Keyed);

    const std::optional<PhotofitFolders> folders = art::photofit::FoldersOf(face.HairColour, face.Race);
    if (!folders || !style)
        return;

    // Both paths first, then the beard before the top hair. The paths are
    // bytes from end to end: the Graphics folder as the system names it.
    files.BeardFile = graphicsPath + folders->Beards + std::to_string(face.Beard) + ".bmp";
    files.HairFile = graphicsPath + folders->Hair + std::to_string((*style)[0]) + ".bmp";
    tmpImage.Add(1, QStringLiteral("beard"), platform::LoadPicture(files.BeardFile));
    tmpImage.Add(2, QStringLiteral("tophair"), platform::LoadPicture(files.HairFile));
    tmpImage.Draw(1, surface, 11, 0, DrawMode::Keyed);
    tmpImage.Draw(2, surface, 12, 0, DrawMode::Keyed);
    // Image 2 goes first, so it does not matter whether removing image 1 would renumber it.
    tmpImage.Remove(2);
    tmpImage.Remove(1);
}

}  // namespace editors
