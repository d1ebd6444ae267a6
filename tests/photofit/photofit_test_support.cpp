/*
 * Builds a face by painting parts over one another on a single photo, skipping key-coloured pixels
 * so that lower layers show through. The order of the layers decides what hides what, and the
 * positions are fixed in pixels. Top hair and beard come from bitmap files, whose folders are
 * worked out from race and hair colour; the other parts come from the built-in collections. The
 * folder functions and the composer share one rule for which pairs have files.
 */
#include "photofit_test_support.h"

#include "art/photofit/hair_tables.h"
#include "art/photofit/photofit_images.h"

#include <QDir>
#include <QPainter>

namespace photofit_test {

namespace {

// Differs from HairRaces only in the capital of "Latin", which matters where file names are
// case-sensitive, so the two lists cannot be merged.
const char* const BeardRaces[] = {"white", "Caribbean", "asian", "oriental", "Latin"};
const char* const HairRaces[] = {"white", "Caribbean", "asian", "oriental", "latin"};
const char* const Colours[] = {"black", "grey", "medbrown", "ginger", "blonde"};

// Colours 0 and 1 hold for all five races, 2 for races 0 and 4, and 3 and 4 for race 0 alone: 10 +
// 2 + 2 = 14 pairs. Race 4 with colour 3, for example, has none.
bool HasFolders(int race, int colour)
{
    return colour <= 1 || (colour == 2 && (race == 0 || race == 4)) || ((colour == 3 || colour == 4) && race == 0);
}

}  // namespace

int VisiblePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != art::PhotofitKeyColour)
                ++n;
    return n;
}

void KeyedBlit(QImage& photo, const QImage& image, int x, int y)
{
    // A null image stays null and has no rows, so a part that could not be loaded draws nothing
    // and raises no error.
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            const QRgb pixel = src.pixel(sx, sy) | 0xFF000000u;
            if (pixel != art::PhotofitKeyColour && photo.rect().contains(x + sx, y + sy))
                photo.setPixel(x + sx, y + sy, pixel);
        }
}

QString BeardFolder(int race, int hairColour)
{
    if (!HasFolders(race, hairColour))
        return {};
    return QStringLiteral("photofit/beards/%1/%2").arg(BeardRaces[race], Colours[hairColour]);
}

QString HairFolder(int race, int hairColour)
{
    if (!HasFolders(race, hairColour))
        return {};
    return QStringLiteral("photofit/hair/%1/%2").arg(HairRaces[race], Colours[hairColour]);
}

QImage ComposeFace(const Face& f, const QString& graphicsFolder)
{
    using art::Collection;
    QImage photo(130, 128, QImage::Format_RGB32);
    photo.fill(qRgb(212, 208, 200));
    // row[0] names the top hair bitmap and row[1] is the back hair image, already 1-based, unlike
    // the Face fields that get + 1 below. HairStyle must be a valid row, as the index is not
    // checked.
    const auto row = art::photofit::RaceHairTable(f.Race)[f.HairStyle];

    // Copied whole, without the key test, over rows 2 to 119 and columns 0 to 121; the fill stays
    // visible around it. The temporary painter ends with this statement, before pixels are set
    // directly.
    QPainter(&photo).drawImage(0, 2, art::PhotofitImage(Collection::BackImages, 0, f.Background + 1));
    const Collection backHair[] = {Collection::BlackBhair, Collection::BlackBhair, Collection::BrownBhair,
                                   Collection::RedBhair, Collection::BlondeBhair};
    // Colour 1 has no back hair drawn; its slot in the array only keeps the later colours at their
    // index.
    if (f.HairColour != 1 && art::CollectionExists(backHair[f.HairColour], f.Race))
        KeyedBlit(photo, art::PhotofitImage(backHair[f.HairColour], f.Race, row[1]), 12, 0);
    KeyedBlit(photo, art::PhotofitImage(Collection::Eyes, f.Race, f.Eyes + 1), 11, 0);
    KeyedBlit(photo, art::PhotofitImage(Collection::Chins, f.Race, f.Chin + 1), 11, 48);
    KeyedBlit(photo, art::PhotofitImage(Collection::Mouths, f.Race, f.Mouth + 1), 42, 79);
    KeyedBlit(photo, art::PhotofitImage(Collection::Noses, f.Race, f.Nose + 1), 46, 44);
    if (HasFolders(f.Race, f.HairColour)) {
        const QDir root(graphicsFolder);
        const QImage beard(root.filePath(BeardFolder(f.Race, f.HairColour) + QStringLiteral("/%1.bmp").arg(f.Beard)));
        const QImage hair(root.filePath(HairFolder(f.Race, f.HairColour) + QStringLiteral("/%1.bmp").arg(row[0])));
        KeyedBlit(photo, beard, 11, 0);
        KeyedBlit(photo, hair, 12, 0);
    }
    return photo;
}

}  // namespace photofit_test
