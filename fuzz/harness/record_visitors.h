#pragma once
// Two visitors of a record's Fields(io, record) description that the data
// layer does not need but the reliability checks do.
//
// RecordDump turns a record into bytes that are equal exactly when two
// records hold the same table contents; a FixedString counts only for what
// its writer keeps of it (not its stored terminator, which a save always
// writes as a NUL, whatever the file held). With an index it also names the
// field behind each byte, for the message of a mismatch.
//
// CountFieldFinder walks a record as it lies in its file and notes where
// each count and each text length is, with the range its reader allows.
#include "data/counted_string.h"
#include "data/field_path.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reliability {

using data::FieldPath;

class RecordDump : public FieldPath {
public:
    std::string Dumped;
    // When set: (first byte in Dumped, field name) for every field.
    std::vector<std::pair<size_t, std::string>>* Index = nullptr;

    void Byte(const char* f, uint8_t& v) { Put(f, v, 1); }
    void Integer(const char* f, int16_t& v) { Put(f, uint16_t(v), 2); }
    void Long(const char* f, int32_t& v) { Put(f, uint32_t(v), 4); }
    void Fixed(const char* f, std::string& v, int32_t width)
    {
        Mark(f);
        const size_t kept = std::min(v.size(), size_t(width));
        Dumped.append(v, 0, kept);
        Dumped.append(size_t(width) - kept, ' ');
    }
    template <size_t N>
    void Bytes(const char* f, std::array<uint8_t, N>& v)
    {
        Mark(f);
        Dumped.append(reinterpret_cast<const char*>(v.data()), N);
    }
    // The length as read and the text's own length: after a load they agree.
    void Text(const char* f, data::CountedString& v)
    {
        Put(f, uint32_t(v.Length), 4);
        Put(f, uint32_t(v.Text.size()), 4);
        Dumped += v.Text;
    }
    template <class T>
    void Count(const char* f, T& v, int64_t, int64_t)
    {
        Put(f, uint32_t(v), int(sizeof(T)));
    }

private:
    void Mark(const char* f)
    {
        if (Index)
            Index->emplace_back(Dumped.size(), FieldName(f));
    }
    void Put(const char* f, uint32_t v, int width)
    {
        Mark(f);
        const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        Dumped.append(bytes, size_t(width));
    }
};

struct CountField {
    int64_t Offset;  // of the count's first byte in the file
    int Width;       // 1 or 4 bytes
    int64_t Min, Max;
    int32_t Record;     // 0: the table's own count
    std::string Field;  // as a refusal names it
};

class CountFieldFinder : public FieldPath {
public:
    CountFieldFinder(std::vector<CountField>& out, int64_t offset, int32_t record, int32_t maxTextLength)
        : Offset(offset), Out(out), Record(record), MaxTextLength(maxTextLength)
    {
    }
    int64_t Offset;  // where the next field starts

    void Byte(const char*, uint8_t&) { Offset += 1; }
    void Integer(const char*, int16_t&) { Offset += 2; }
    void Long(const char*, int32_t&) { Offset += 4; }
    void Fixed(const char*, std::string&, int32_t width) { Offset += width + 1; }
    void Text(const char* f, data::CountedString& v)
    {
        Out.push_back({Offset, 4, 1, MaxTextLength, Record, FieldName(f)});
        Offset += 4 + int64_t(v.Text.size());
    }
    template <class T>
    void Count(const char* f, T&, int64_t min, int64_t max)
    {
        Out.push_back({Offset, int(sizeof(T)), min, max, Record, FieldName(f)});
        Offset += int64_t(sizeof(T));
    }

private:
    std::vector<CountField>& Out;
    int32_t Record;
    int32_t MaxTextLength;
};

}  // namespace reliability
