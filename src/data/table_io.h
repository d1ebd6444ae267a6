#pragma once
// The common load and save procedures of the unbuffered data files.
#include "data/data_files.h"
#include "data/field_io.h"
#include "data/shared_values.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace data {

// Opens the file in DataPath into FileHandle and notes whether it opened. A
// missing file (no such file, or a link to nothing) is an empty table; a file
// that is there but cannot be opened, or is not a regular file, is refused
// with a DataFileError.
void OpenForLoad(const char* fileName);

// Closes FileHandle however the load ends.
struct OpenDataFile {
    explicit OpenDataFile(const char* fileName) { OpenForLoad(fileName); }
    ~OpenDataFile()
    {
        platform::files::LClose(FileHandle);
        FileHandle = platform::files::InvalidHandle;
    }
    OpenDataFile(const OpenDataFile&) = delete;
    OpenDataFile& operator=(const OpenDataFile&) = delete;
};

// Stops the load with a DataFileError if the system failed a read of
// FileHandle; the missing bytes of a short file are not a failure. record is
// the record being read (0: the count).
void CheckReadSucceeded(const char* fileName, int32_t record, int64_t offset);

// Slots 1 to last back to their empty state, after a refused load.
template <class R>
void ClearSlots(std::vector<R>& table, int32_t last)
{
    for (int32_t i = 1; i <= last && size_t(i) < table.size(); ++i)
        table[size_t(i)] = R{};
}

// Opens the file, reads the count (a count of 0 or below reads no record),
// then records 1 to the count in file order. A refused file leaves the table
// empty.
//
// A record that lies wholly in the read-ahead is parsed where it is; the
// record at the end of a read-ahead, and the records of a short file, are
// read with the primitives, one field at a time.
template <class R>
void LoadTable(const char* fileName, std::vector<R>& table, int32_t& count, int32_t capacity)
{
    OpenDataFile file(fileName);
    FieldReader io(fileName);
    MemoryFieldReader memory(fileName, MinTextLength, MaxTextLength);
    count = 0;
    CurrentRecord = 0;
    try {
        int32_t stored = 0;
        io.Count("count", stored, INT32_MIN, capacity);
        CheckReadSucceeded(fileName, 0, FieldReader::Offset());
        count = stored;
        for (CurrentRecord = 1; CurrentRecord <= stored; ++CurrentRecord) {
            R& record = table[size_t(CurrentRecord)];
            const uint8_t* bytes = nullptr;
            const int64_t available = platform::files::LBuffered(FileHandle, &bytes);
            memory.Start(bytes, available, FieldReader::Offset());
            Fields(memory, record);
            if (!memory.Short) {
                platform::files::LSkip(FileHandle, memory.Used());
                continue;
            }
            Fields(io, record);
            CheckReadSucceeded(fileName, CurrentRecord, FieldReader::Offset());
        }
    } catch (...) {
        count = 0;
        ClearSlots(table, std::min(CurrentRecord, capacity));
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
    if (count > int32_t(table.size()) - 1)
        throw std::logic_error(std::string("record count above the table's capacity: ") + fileName);
    // The whole file is sized first, so that it is built in one allocation.
    int64_t total = 4;
    for (int32_t slot = 1; slot <= count; ++slot)
        total += RecordSize(table[size_t(slot)]);
    SaveBuffer.clear();
    SaveBuffer.reserve(size_t(total));
    WriteLong(count);
    FieldWriter io;
    for (CurrentRecord = 1; CurrentRecord <= count; ++CurrentRecord) {
        R& record = table[size_t(CurrentRecord)];
        const auto size = size_t(RecordSize(record));
        io.Out = SaveRoom(size);
        Fields(io, record);
        if (io.Out != SaveBuffer.data() + SaveBuffer.size())
            throw std::logic_error(std::string("record written at a size it does not have: ") + fileName);
        afterRecord(CurrentRecord);
    }
    batch.Files.push_back({fileName, std::move(SaveBuffer)});
    SaveBuffer = {};
}

}  // namespace data
