#pragma once
// The eight data files as the reliability checks see them: the name of the
// file, the folder of its fuzzing corpus, the capacity of its table and the
// text lengths its reader takes.
#include <cstdint>
#include <string_view>
#include <vector>

namespace reliability {

enum class DataFileKind { Country, Division, FedCup, Cup, Shield, Playoff, Club, Player };

struct DataFileInfo {
    DataFileKind Kind;
    const char* FileName;   // "Clubs.bin"
    const char* Folder;     // its folder below fuzz/corpus and fuzz/regressions: "clubs"
    int32_t Capacity;       // of its table
    int32_t MaxTextLength;  // 101; 255 in the players file
    // The players file is read through its read-ahead buffer: a file that
    // ends early is refused, not read as zeros, and its count is never negative.
    bool Buffered;
    bool Writable;  // "Country.bin" has no writer
};

// In the order start-up reads them.
const std::vector<DataFileInfo>& DataFiles();
const DataFileInfo& InfoFor(DataFileKind kind);
// nullptr when no data file has that corpus folder.
const DataFileInfo* InfoForFolder(std::string_view folder);

}  // namespace reliability
