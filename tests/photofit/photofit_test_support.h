#pragma once
// Composes photofit faces the way the face editor layers them, from the
// built-in collections and a written photofit tree, for the tests to check
// and for a person to look at.
#include <QImage>
#include <QString>

namespace photofit_test {

struct Face {
    int Race;
    int HairColour;
    int HairStyle;  // a row of the race's hair table
    int Eyes;       // 0-based, as in the player record
    int Nose;
    int Mouth;
    int Chin;
    int Beard;
    int Background;
};

// The number of pixels of image that are not the key colour.
int VisiblePixels(const QImage& image);

// Copies every pixel of image that is not the key colour, top-left at (x, y).
void KeyedBlit(QImage& photo, const QImage& image, int x, int y);

// The 130 x 128 photo of face: background, back hair, head, chin, mouth and
// nose from the collections, then beard and top hair read from the tree below
// graphicsFolder for the pairs that have folders.
QImage ComposeFace(const Face& face, const QString& graphicsFolder);

// The race and colour folder names of a pair, empty for a pair without folders.
QString BeardFolder(int race, int hairColour);
QString HairFolder(int race, int hairColour);

}  // namespace photofit_test
