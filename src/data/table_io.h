#pragma once
// The common load and save procedures of the unbuffered data files.
#include "data/data_files.h"
#include "data/field_io.h"
#include "data/shared_values.h"

#include <cstdint>
#include <vector>

namespace data {

// Closes FileHandle however the load ends.
struct OpenDataFile {
    explicit OpenDataFile(const char* fileName)
    {
        FileHandle = platform::files::LOpen(DataPath + fileName);
        SetLoaded(fileName, FileHandle != platform::files::InvalidHandle);
    }
    ~OpenDataFile()
    {
        platform::files::LClose(FileHandle);
        FileHandle = platform::files::InvalidHandle;
    }
    OpenDataFile(const OpenDataFile&) = delete;
    OpenDataFile& operator=(const OpenDataFile&) = delete;
};

// Stops the load if the system failed a read; the missing bytes of a short
// file are not a failure.
void CheckReadSucceeded(const char* fileName);

// Opens the file, reads the count (a count of 0 or below reads no record),
// then records 1 to the count in file order. A refused file leaves the table
// empty.
template <class R>
void LoadTable(const char* fileName, std::vector<R>& table, int32_t& count, int32_t capacity)
{
    OpenDataFile file(fileName);
    FieldReader io(fileName);
    count = 0;
    CurrentRecord = 0;
    try {
        int32_t stored = ReadLong();
        io.Limit("count", stored, INT32_MIN, capacity);
        count = stored;
        for (CurrentRecord = 1; CurrentRecord <= stored; ++CurrentRecord)
            Fields(io, table[size_t(CurrentRecord)]);
        CheckReadSucceeded(fileName);
    } catch (...) {
        count = 0;
        throw;
    }
}

// Writes the count as loaded and records 1 to the count into SaveBuffer and
// adds the file to the batch; a file that start-up did not read is left out.
// afterRecord(slot) runs after each record (the players file steps the bar).
template <class R, class AfterRecord = void (*)(int32_t)>
void SaveTable(SaveBatch& batch, const char* fileName, std::vector<R>& table, int32_t count,
               AfterRecord afterRecord = [](int32_t) {})
{
    if (!WasLoaded(fileName))
        return;
    SaveBuffer.clear();
    FieldWriter io;
    WriteLong(count);
    for (CurrentRecord = 1; CurrentRecord <= count; ++CurrentRecord) {
        Fields(io, table[size_t(CurrentRecord)]);
        afterRecord(CurrentRecord);
    }
    batch.Files.push_back({fileName, std::move(SaveBuffer)});
    SaveBuffer = {};
}

}  // namespace data
