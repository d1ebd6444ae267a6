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

// The bytes a load took from the file (its count and the records it
// covers); a first save takes them as its estimate of the file's size.
void NoteLoadedSize(const char* fileName, int64_t bytes);
int64_t LoadedSize(const char* fileName);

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
            const int64_t used = ReadInPlace(io, record, bytes, available, FieldReader::Offset());
            if (used >= 0) {
                platform::files::LSkip(FileHandle, used);
                continue;
            }
            Fields(io, record);
            CheckReadSucceeded(fileName, CurrentRecord, FieldReader::Offset());
        }
        NoteLoadedSize(fileName, FieldReader::Offset());
    } catch (...) {
        count = 0;
        ClearSlots(table, std::min(CurrentRecord, capacity));
        throw;
    }
}

// The buffer that held the file's contents at its last save (empty if none),
// to be written over: its pages stay mapped between saves, so a save does
// not fault megabytes in afresh, and it is not zeroed again.
FileBytes TakeStagingBuffer(const char* fileName);
// Makes bytes at least `size` long, keeping what it holds; the bytes it adds
// are not set, for the writers to fill.
void GrowStagingBuffer(FileBytes& bytes, size_t size);
// Keeps the batch's buffers for the next save, once its files are written.
void KeepStagingBuffers(SaveBatch& batch);

// The bytes records 1 to count take in their file, with the count.
template <class R>
int64_t FileSize(const std::vector<R>& table, int32_t count)
{
    int64_t total = 4;
    for (int32_t slot = 1; slot <= count; ++slot)
        total += RecordSize(table[size_t(slot)]);
    return total;
}

// Writes the count as loaded and records 1 to the count into the file's new
// contents and adds them to the batch; a file that start-up did not read is
// left out. afterRecord(slot) runs after each record (the players file steps
// the bar).
//
// Each record is written into exactly the room its size counter counted,
// checked field by field, so a writer that disagrees with the counter stops
// with a RecordSizeError that names the field, never writing past the room.
template <class R, class AfterRecord = void (*)(int32_t)>
void SaveTable(
    SaveBatch& batch, const char* fileName, const std::vector<R>& table, int32_t count,
    AfterRecord afterRecord = [](int32_t) {})
{
    if (!WasLoaded(fileName))
        return;
    if (count > int32_t(table.size()) - 1)
        throw std::logic_error(std::string("record count above the table's capacity: ") + fileName);
    FileBytes bytes = TakeStagingBuffer(fileName);
    // A first save makes room for the file as it was loaded, or, without a
    // load, sizes it first; later saves reuse the last save's buffer. Either
    // grows below if the records have grown since (renames).
    if (bytes.empty()) {
        const int64_t loaded = LoadedSize(fileName);
        GrowStagingBuffer(bytes, size_t(loaded > 4 ? loaded : FileSize(table, count)));
    }
    RecordPosition at(fileName);
    CurrentRecord = 0;
    GrowStagingBuffer(bytes, 4);
    FieldWriter head(at, bytes.data(), bytes.data() + 4);
    head.Long("count", count);
    size_t used = 4;
    for (CurrentRecord = 1; CurrentRecord <= count; ++CurrentRecord) {
        const R& record = table[size_t(CurrentRecord)];
        const auto size = size_t(RecordSize(record));
        if (bytes.size() - used < size)
            GrowStagingBuffer(bytes, used + size);
        uint8_t* out = bytes.data() + used;
        WriteInPlace(at, record, out, out + size);
        used += size;
        afterRecord(CurrentRecord);
    }
    bytes.resize(used);
    batch.Files.push_back({fileName, std::move(bytes)});
}

}  // namespace data
