/*
 * Builds the exception that stops a load, carrying the same facts twice: as a sentence for the
 * user and as separate members for code. Each factory composes its sentence first, then passes it
 * on with the facts. Where supplies the place for the three failures that happen inside an open
 * file, and Range words the limits of a refused value.
 */
#include "data/data_file_error.h"

#include <climits>

namespace data {
namespace {

// Record 0 is the file's record count, which comes before every record.
std::string Where(const std::string& file, int32_t record, const std::string& field)
{
    std::string where = "\"" + file + "\", ";
    // Slot 0 has no field of its own to name, so the field argument is ignored: the text ends in
    // "record count".
    if (record == 0)
        return where + "record count";
    where += "record " + std::to_string(record);
    if (!field.empty())
        where += ", field " + field;
    return where;
}

// A count that may be negative (it then holds nothing) has only a maximum.
std::string Range(int64_t min, int64_t max)
{
    // INT32_MIN stands for no lower limit: a count of 151 checked against INT32_MIN and 150 reads
    // "at most 150", while limits 0 and 200 read "0 to 200".
    if (min == INT32_MIN)
        return "at most " + std::to_string(max);
    return std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

// The message goes to the base class, whose what() returns it; the member What is the kind of
// failure.
DataFileError::DataFileError(Kind kind, std::string file, int32_t record, std::string field, int64_t value, int64_t min,
                             int64_t max, int64_t offset, std::string message)
    : std::runtime_error(std::move(message)), What(kind), File(std::move(file)), Record(record),
      Field(std::move(field)), Value(value), Min(min), Max(max), Offset(offset)
{
}

DataFileError OutOfRange(const std::string& file, int32_t record, const std::string& field, int64_t value, int64_t min,
                         int64_t max, int64_t offset)
{
    std::string message = Where(file, record, field) + ": the value " + std::to_string(value) +
                          " is outside the allowed range (" + Range(min, max) + ") at byte offset " +
                          std::to_string(offset) + ".";
    return DataFileError(DataFileError::Kind::OutOfRange, file, record, field, value, min, max, offset,
                         std::move(message));
}

DataFileError EndOfFile(const std::string& file, int32_t record, const std::string& field, int64_t offset)
{
    std::string message = Where(file, record, field) + ": the file ends at byte offset " + std::to_string(offset) +
                          ", before the data its count and lengths call for.";
    // No value was refused, so Value, Min and Max are 0 and carry no meaning for this kind.
    return DataFileError(DataFileError::Kind::EndOfFile, file, record, field, 0, 0, 0, offset, std::move(message));
}

DataFileError ReadFailed(const std::string& file, int32_t record, const std::string& field, int64_t offset,
                         const std::string& reason)
{
    std::string message = Where(file, record, field) + ": the file could not be read at byte offset " +
                          std::to_string(offset) + " (" + reason + ").";
    return DataFileError(DataFileError::Kind::ReadFailed, file, record, field, 0, 0, 0, offset, std::move(message));
}

DataFileError CannotOpen(const std::string& file, const std::string& reason)
{
    std::string message = "\"" + file + "\": the file could not be opened (" + reason + ").";
    // Record 0 does not point at the record count here, so look at What before interpreting Record
    // or Offset.
    return DataFileError(DataFileError::Kind::CannotOpen, file, 0, "", 0, 0, 0, 0, std::move(message));
}

}  // namespace data
