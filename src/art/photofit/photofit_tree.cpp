/*
 * Writes the beard and top-hair pictures to disk as numbered 24-bit BMP files, one folder for each
 * pairing of race and hair colour in Pairs. WritePhotofitTree makes each folder before filling it,
 * because saving an image does not create directories. A failure throws std::runtime_error and
 * ends the run at once, leaving the files already written in place.
 */
#include "art/photofit/photofit_tree.h"

#include "art/photofit/photofit_parts.h"
#include "editors/hair_tables.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

// Hair colour comes before race here, the reverse of the drawing functions' arguments: {3, 0, ...}
// is red hair on race 0.
struct FolderPair {
    int HairColour;
    int Race;
    const char* BeardFolder;
    const char* HairFolder;
};

// Race 4 is "Latin" under beards but "latin" under hair: the game's own
// spelling, which its pictures are looked up by.
constexpr std::array<FolderPair, 14> Pairs = {{
    {0, 0, "photofit/beards/white/black", "photofit/hair/white/black"},
    {0, 1, "photofit/beards/Caribbean/black", "photofit/hair/Caribbean/black"},
    {0, 2, "photofit/beards/asian/black", "photofit/hair/asian/black"},
    {0, 3, "photofit/beards/oriental/black", "photofit/hair/oriental/black"},
    {0, 4, "photofit/beards/Latin/black", "photofit/hair/latin/black"},
    {1, 0, "photofit/beards/white/grey", "photofit/hair/white/grey"},
    {1, 1, "photofit/beards/Caribbean/grey", "photofit/hair/Caribbean/grey"},
    {1, 2, "photofit/beards/asian/grey", "photofit/hair/asian/grey"},
    {1, 3, "photofit/beards/oriental/grey", "photofit/hair/oriental/grey"},
    {1, 4, "photofit/beards/Latin/grey", "photofit/hair/latin/grey"},
    {2, 0, "photofit/beards/white/medbrown", "photofit/hair/white/medbrown"},
    {2, 4, "photofit/beards/Latin/medbrown", "photofit/hair/latin/medbrown"},
    {3, 0, "photofit/beards/white/ginger", "photofit/hair/white/ginger"},
    {4, 0, "photofit/beards/white/blonde", "photofit/hair/white/blonde"},
}};

// Beards 0 to 6, so the clean-shaven picture is written too, as 0.bmp.
constexpr int BeardCount = 7;

// The first column of the race's hair table, each number once, so a style shared by several rows
// is drawn and saved a single time. The sort is needed because std::unique drops only adjacent
// repeats: 5, 2, 5 becomes 2, 5.
std::vector<int> TopHairNumbers(int race)
{
    std::vector<int> numbers;
    for (const editors::HairRow& row : editors::RaceHairTable(race))
        numbers.push_back(row[0]);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// mkpath creates missing parents and also succeeds when the folder exists, so the tree can be
// written again over an earlier one.
QString MakeFolder(const QString& root, const char* relative)
{
    const QString path = QDir(root).filePath(QString::fromLatin1(relative));
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot create the folder " + path.toStdString());
    return path;
}

// The bare number is the file name, so a picture already there under that number is overwritten.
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
    for (const FolderPair& pair : Pairs) {
        const QString beards = MakeFolder(graphicsFolder, pair.BeardFolder);
        for (int beard = 0; beard < BeardCount; ++beard)
            WriteBitmap(photofit::DrawBeard(pair.Race, pair.HairColour, beard), beards, beard);
        const QString hair = MakeFolder(graphicsFolder, pair.HairFolder);
        for (int number : TopHairNumbers(pair.Race))
            WriteBitmap(photofit::DrawTopHair(pair.Race, pair.HairColour, number), hair, number);
    }
}

}  // namespace art
