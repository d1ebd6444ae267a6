#pragma once
// The eight data file formats as the tests know them: each record written in
// its file layout with distinct values in every field, read back from the
// file by a cursor that follows the same layout, and the byte length the
// format gives for it. These are written from the formats' field tables,
// independently of the program's own Fields descriptions.
#include "test_support.h"

#include "data/counted_string.h"
#include "data/save_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace test {

struct Format {
    const char* File;
    int32_t Capacity;
    size_t NameOffset;  // where the name's length word lies in a record
    // Appends record k (1-based) in the file's layout.
    void (*Record)(Bytes& file, Values& values, int32_t k);
    void (*Load)();
    void (*Save)(data::SaveBatch& batch);  // nullptr: the file is never written
    int32_t (*Count)();
    int64_t (*RecordSize)(int32_t slot);  // what the program counts for a loaded record
    int64_t (*Formula)(int32_t slot);     // the format's length formula for it
    // Reads record `slot` from the file at the cursor and compares the
    // fields the editor uses and every count; "" or the first field that
    // differs.
    std::string (*Compare)(int32_t slot, Cursor& file);
    void (*Rename)(int32_t slot, const std::string& name);
    const data::CountedString& (*Name)(int32_t slot);  // the display name (a player's Surname)
};

void PrintTo(const Format& format, std::ostream* out);
// "Players" for "Players.bin": the name of a parameterised test's case.
std::string FormatName(const testing::TestParamInfo<Format>& info);

const std::vector<Format>& Formats();
const std::vector<Format>& WritableFormats();  // all but "Country.bin"
const Format& FormatOf(const std::string& file);

// A whole file of the format: the count, then records 1 to count.
ByteVector BuildFile(const Format& format, int32_t count);

}  // namespace test
