#pragma once
// The property every reader must have, checked on any bytes at all:
//
// - if the reader accepts them, writing the table and reading that result
//   again gives the same table, and writing that again gives the same bytes;
// - if it refuses them, the error names the file, a record and a field, with
//   a byte offset inside the file.
//
// The fuzz targets, the replay of their corpus and the malformed-file sweep
// all run this one check.
#include "harness/data_file_kinds.h"
#include "harness/record_visitors.h"
#include "harness/scratch_files.h"

#include "data/data_file_error.h"

#include <optional>
#include <string>
#include <vector>

namespace reliability {

struct RoundTripResult {
    bool Accepted = false;
    int32_t Count = 0;  // the count the reader set, when it accepted
    std::optional<data::DataFileError> Refusal;
    Bytes Saved;            // what the writer made of the accepted table
    std::string Violation;  // empty when the property holds
};

// Told when the reader takes the bytes first, e.g. to measure that load.
struct LoadObserver {
    virtual ~LoadObserver() = default;
    virtual void Before() {}
    virtual void After() {}
};

// Writes bytes as the file of kind into data::DataPath, loads it with its
// reader and checks the property.
RoundTripResult CheckRoundTrip(DataFileKind kind, const Bytes& bytes, LoadObserver* observer = nullptr);

// Empty when the refusal names the file, a record and a field, with an
// offset inside a file of fileSize bytes; else what is wrong with it.
std::string CheckLocated(const data::DataFileError& error, const DataFileInfo& info, size_t fileSize);

// The loaded table of kind, one dump per record (see RecordDump).
std::vector<std::string> DumpTable(DataFileKind kind);

// The table of kind as its writer writes it now.
Bytes WriteTable(DataFileKind kind);

// Where the counts and text lengths of the loaded table lie in its file,
// the table's own count first.
std::vector<CountField> FindCountFields(DataFileKind kind);

}  // namespace reliability
