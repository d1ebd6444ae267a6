#pragma once
// The practical floor of a load: a minimal parser of the eight data file
// formats, written by hand, that reads each file whole from the page cache
// and takes every field into plain structs with std::string texts, with the
// checks a reader needs (the data at hand, the record count against the
// table's capacity, text lengths, list counts). Its tables are kept between
// runs, as the editor's are, so both fill records that are already there.
#include <cstdint>
#include <string>

namespace floor_parser {

// Reads and parses the eight files of folder (ending in '/'); false, with
// the file in `failed`, when one is missing, short or beyond its limits.
bool ParseDataFolder(const std::string& folder, std::string& failed);

// The number of records the last parse found in all eight files.
int64_t RecordsParsed();

}  // namespace floor_parser
