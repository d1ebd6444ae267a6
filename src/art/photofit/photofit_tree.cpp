/*
 * Renders the beard and top-hair pictures for the entries of PhotofitFolderTable and saves them as
 * numbered bitmaps. WritePhotofitTree makes an entry's beard folder and fills it, then does the
 * same for hair, taking the numbers to draw from the race's hair table. The first folder or file
 * that fails throws, so bitmaps written before it stay on disk.
 */
#include "art/photofit/photofit_tree.h"

#include "art/photofit/hair_tables.h"
#include "art/photofit/photofit_folders.h"
#include "art/photofit/photofit_parts.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

constexpr int BeardCount = 7;

std::vector<int> TopHairNumbers(int race)
{
    std::vector<int> numbers;
    for (const photofit::HairRow& row : photofit::RaceHairTable(race))
        numbers.push_back(row[0]);
    // unique drops only equal neighbours, so the sort has to come first: 3, 1, 3 becomes 1, 3, 3
    // and then 1, 3, and each number is drawn once.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

QString MakeFolder(const QString& root, const char* relative)
{
    const QString path = QDir(root).filePath(QString::fromLatin1(relative));
    // mkpath also succeeds when the folder is already there, so a repeated run passes.
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create the folder " + path.toStdString());
    return path;
}

void WriteBitmap(const QImage& picture, const QString& folder, int number)
{
    const QString path = QDir(folder).filePath(QString::number(number) + QStringLiteral(".bmp"));
    // RGB888 makes the writer store 24 bits a pixel, with no alpha to lose.
    if (!picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        throw std::runtime_error("cannot write the bitmap " + path.toStdString());
}

}  // namespace

void WritePhotofitTree(const QString& graphicsFolder)
{
    for (const photofit::PhotofitFolders& pair : photofit::PhotofitFolderTable) {
        const QString beards = MakeFolder(graphicsFolder, pair.Beards);
        for (int beard = 0; beard < BeardCount; ++beard)
            WriteBitmap(photofit::DrawBeard(pair.Race, pair.HairColour, beard), beards, beard);
        const QString hair = MakeFolder(graphicsFolder, pair.Hair);
        for (int number : TopHairNumbers(pair.Race))
            WriteBitmap(photofit::DrawTopHair(pair.Race, pair.HairColour, number), hair, number);
    }
}

}  // namespace art
