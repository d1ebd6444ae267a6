#pragma once
// The drawing of each kind of photofit picture. Races 0 to 4, hair colours
// 0 black, 1 grey, 2 brown, 3 red, 4 blonde; image numbers 1-based as in the
// collections, beard numbers 0 to 6 as in the face.
#include <QImage>
#include <QPainterPath>

namespace art::photofit {

QImage DrawBackground(int image);       // 1 to 8, opaque, 122 x 118
QImage DrawHead(int race, int image);   // 1 to 5, 100 x 120
QImage DrawChin(int race, int image);   // 1 to 12, 100 x 72
QImage DrawMouth(int race, int image);  // 1 to 7, 37 x 23
QImage DrawNose(int race, int image);   // 1 to 6, 30 x 44
// The lips (and open mouth) of mouth image 1 to 7, in photo coordinates: what
// a beard leaves uncovered.
QPainterPath LipsPath(int race, int image);
// 1 to 6, 100 x 120; the blank images are all key colour.
QImage DrawBackHair(int race, int hairColour, int image);
// The top-hair bitmap of a style number of the race's hair table, 100 x 120.
QImage DrawTopHair(int race, int hairColour, int number);
// Beard 0 (clean-shaven, all key colour) to 6, 100 x 120.
QImage DrawBeard(int race, int hairColour, int beard);

}  // namespace art::photofit
