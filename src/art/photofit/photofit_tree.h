#pragma once
// The photofit folder tree of the Graphics folder: the beard and top-hair
// bitmaps of the 14 pairs of race and hair colour that have them.
#include <QString>

namespace art {

// Writes, below graphicsFolder, photofit/beards/<race>/<colour>/0.bmp to 6.bmp
// and photofit/hair/<race>/<colour>/<n>.bmp for each top-hair number n of the
// race's hair table, for every pair that has folders. 24-bit bitmaps, 100 x 120,
// transparent parts in the key colour (red 255, green 0, blue 143); drawn at
// (11, 0) (beards) and (12, 0) (top hair) they line up with the head.
// Creates the folders it needs; files already there are replaced. Throws
// std::runtime_error naming the path when a folder or file cannot be written.
void WritePhotofitTree(const QString& graphicsFolder);

}  // namespace art
