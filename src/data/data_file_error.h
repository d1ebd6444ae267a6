#pragma once
// A data file that the editor refuses to load: a value beyond the limits of
// its format, a players file that ends too early, a read the system failed,
// or a file that is there but cannot be opened or is not a regular file. The
// message names the file, the record, the field, the value, the allowed range
// and the byte offset, so that the user can find it.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace data {

struct DataFileError : std::runtime_error {
    enum class Kind { OutOfRange, EndOfFile, ReadFailed, CannotOpen };

    Kind What;
    std::string File;    // e.g. "Clubs.bin"
    int32_t Record = 0;  // 1-based slot; 0 for the record count itself
    std::string Field;   // e.g. "Name", "Entries(3).Text1"
    int64_t Value = 0;
    int64_t Min = 0, Max = 0;
    int64_t Offset = 0;  // byte offset of the field in the file

    DataFileError(Kind kind, std::string file, int32_t record, std::string field, int64_t value, int64_t min,
                  int64_t max, int64_t offset, std::string message);
};

DataFileError OutOfRange(const std::string& file, int32_t record, const std::string& field, int64_t value, int64_t min,
                         int64_t max, int64_t offset);
DataFileError EndOfFile(const std::string& file, int32_t record, const std::string& field, int64_t offset);
DataFileError ReadFailed(const std::string& file, int32_t record, const std::string& field, int64_t offset,
                         const std::string& reason);
DataFileError CannotOpen(const std::string& file, const std::string& reason);

}  // namespace data
