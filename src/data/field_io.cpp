/*
 * Holds the throwing ends of the range and room checks, apart from the inlined paths that call
 * them. Both take the slot from the global CurrentRecord, so it must be current when a check
 * fails.
 */
#include "data/field_io.h"

namespace data {

void ReadPosition::Refuse(const char* field, int64_t value, int64_t min, int64_t max, int64_t offset) const
{
    throw OutOfRange(File, CurrentRecord, FieldName(field), value, min, max, offset);
}

// An empty field selects the wording for room left over.
RecordSizeError::RecordSizeError(std::string file, int32_t record, std::string field)
    : std::logic_error("\"" + file + "\", record " + std::to_string(record) +
                       (field.empty() ? std::string(": the record left part of the room counted for it")
                                      : ", field " + field + ": no room left in what was counted for the record")),
      File(std::move(file)), Record(record), Field(std::move(field))
{
}

void FieldWriter::NoRoom(const RecordPosition& at, const char* field)
{
    throw RecordSizeError(at.File, CurrentRecord, at.FieldName(field));
}

}  // namespace data
