#include "data/data_file_error.h"

namespace data {
namespace {

std::string Where(const std::string& file, int32_t record, const std::string& field)
{
    std::string where = "\"" + file + "\", ";
    where += record == 0 ? std::string("record count") : "record " + std::to_string(record) + ", field " + field;
    return where;
}

}  // namespace

DataFileError::DataFileError(Kind kind, std::string file, int32_t record, std::string field, int64_t value,
                             int64_t min, int64_t max, int64_t offset, std::string message)
    : std::runtime_error(std::move(message)), What(kind), File(std::move(file)), Record(record),
      Field(std::move(field)), Value(value), Min(min), Max(max), Offset(offset)
{
}

DataFileError OutOfRange(const std::string& file, int32_t record, const std::string& field, int64_t value,
                         int64_t min, int64_t max, int64_t offset)
{
    std::string message = Where(file, record, field) + ": the value " + std::to_string(value) +
                          " is outside the allowed range " + std::to_string(min) + " to " +
                          std::to_string(max) + " (byte offset " + std::to_string(offset) + ").";
    return DataFileError(DataFileError::Kind::OutOfRange, file, record, field, value, min, max, offset,
                         std::move(message));
}

DataFileError EndOfFile(const std::string& file, int32_t record, const std::string& field, int64_t offset)
{
    std::string message = Where(file, record, field) + ": the file ends at byte offset " + std::to_string(offset) +
                          ", before the data its count and lengths call for.";
    return DataFileError(DataFileError::Kind::EndOfFile, file, record, field, 0, 0, 0, offset, std::move(message));
}

DataFileError ReadFailed(const std::string& file, int32_t record, const std::string& field, int64_t offset,
                         const std::string& reason)
{
    std::string message = Where(file, record, field) + ": the file could not be read at byte offset " +
                          std::to_string(offset) + " (" + reason + ").";
    return DataFileError(DataFileError::Kind::ReadFailed, file, record, field, 0, 0, 0, offset, std::move(message));
}

}  // namespace data
