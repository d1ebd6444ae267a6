#pragma once
// Writing the record tables out as a game Data folder: all eight files,
// "Country.bin" included, which the editor itself never writes.
#include "data/save_batch.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sample_data {

// The eight file names, in the order start-up reads them.
extern const char* const DataFileNames[8];

// The bytes of "Country.bin" for the countries table.
std::vector<uint8_t> CountryFileBytes();

// Creates the folder if need be and writes the eight files into it from the
// tables, each replaced atomically. Returns the files that could not be
// written (an empty list: all written). DataPath, the loaded marks of the
// files and ProgressWidth are as they were when it returns.
std::vector<data::FileFailure> WriteDataFolder(const std::string& folder);

}  // namespace sample_data
