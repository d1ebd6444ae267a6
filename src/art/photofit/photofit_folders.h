#pragma once
// The photofit folder tree below the Graphics folder: one beard folder and one
// top-hair folder for each of the 14 pairs of hair colour and race that have
// bitmaps. Race 4 is "Latin" below beards but "latin" below hair; the names
// are matched regardless of case when the files are read. The photofit writer
// makes these folders and the face editor reads its bitmaps from them.
#include <array>
#include <optional>

namespace art::photofit {

struct PhotofitFolders {
    int HairColour;  // 0 Black, 1 Grey, 2 Brown, 3 Red, 4 Blonde
    int Race;
    const char* Beards;  // relative to the Graphics folder, ending in '/'
    const char* Hair;
};

inline constexpr std::array<PhotofitFolders, 14> PhotofitFolderTable = {{
    {0, 0, "photofit/beards/white/black/", "photofit/hair/white/black/"},
    {0, 1, "photofit/beards/Caribbean/black/", "photofit/hair/Caribbean/black/"},
    {0, 2, "photofit/beards/asian/black/", "photofit/hair/asian/black/"},
    {0, 3, "photofit/beards/oriental/black/", "photofit/hair/oriental/black/"},
    {0, 4, "photofit/beards/Latin/black/", "photofit/hair/latin/black/"},
    {1, 0, "photofit/beards/white/grey/", "photofit/hair/white/grey/"},
    {1, 1, "photofit/beards/Caribbean/grey/", "photofit/hair/Caribbean/grey/"},
    {1, 2, "photofit/beards/asian/grey/", "photofit/hair/asian/grey/"},
    {1, 3, "photofit/beards/oriental/grey/", "photofit/hair/oriental/grey/"},
    {1, 4, "photofit/beards/Latin/grey/", "photofit/hair/latin/grey/"},
    {2, 0, "photofit/beards/white/medbrown/", "photofit/hair/white/medbrown/"},
    {2, 4, "photofit/beards/Latin/medbrown/", "photofit/hair/latin/medbrown/"},
    {3, 0, "photofit/beards/white/ginger/", "photofit/hair/white/ginger/"},
    {4, 0, "photofit/beards/white/blonde/", "photofit/hair/white/blonde/"},
}};

// The folders of a pair; none for the pairs without bitmaps.
constexpr std::optional<PhotofitFolders> FoldersOf(int hairColour, int race)
{
    for (const PhotofitFolders& folders : PhotofitFolderTable)
        if (folders.HairColour == hairColour && folders.Race == race)
            return folders;
    return std::nullopt;
}

}  // namespace art::photofit
