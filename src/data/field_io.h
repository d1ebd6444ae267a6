#pragma once
// The visitors that run a record's Fields(io, record) description: one reads
// with the unbuffered primitives, one writes into SaveBuffer, one counts the
// bytes a record takes in its file. Reader and writer thus cannot drift apart.
#include "data/data_file_error.h"
#include "data/file_access.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// Where the reader is, for the messages of a refused file: the file, the
// record and the path of list elements down to the field.
class ReadPosition {
public:
    explicit ReadPosition(std::string file) : File(std::move(file)) {}

    std::string File;

    struct ElementScope {
        ReadPosition* Owner;
        ~ElementScope() { Owner->Path.pop_back(); }
    };
    ElementScope Element(const char* list, int32_t index)
    {
        Path.push_back(std::string(list) + "(" + std::to_string(index) + ").");
        return ElementScope{this};
    }

    std::string FieldName(const char* field) const
    {
        std::string name;
        for (const auto& part : Path)
            name += part;
        return name + field;
    }

    [[noreturn]] void Refuse(const char* field, int64_t value, int64_t min, int64_t max, int64_t offset) const
    {
        throw OutOfRange(File, CurrentRecord, FieldName(field), value, min, max, offset);
    }

private:
    std::vector<std::string> Path;
};

// Reads with ReadByte, ReadInteger, ReadLong, ReadFixedString and
// ReadCountedString (texts of 1 to 101 characters) from FileHandle.
class FieldReader : public ReadPosition {
public:
    static constexpr int32_t MinTextLength = 1;
    static constexpr int32_t MaxTextLength = 101;

    using ReadPosition::ReadPosition;

    void Byte(const char*, uint8_t& v) { v = ReadByte(); }
    void Integer(const char*, int16_t& v) { v = ReadInteger(); }
    void Long(const char*, int32_t& v) { v = ReadLong(); }
    void Fixed(const char*, std::string& v, int32_t width) { v = ReadFixedString(width); }
    void Text(const char* field, CountedString& v)
    {
        v = ReadCountedString([&](int32_t length) {
            if (length < MinTextLength || length > MaxTextLength)
                Refuse(field, length, MinTextLength, MaxTextLength, Offset() - 4);
        });
    }
    // Checks a count or length that was just read, before it is used.
    template <class T>
    void Limit(const char* field, T value, int64_t min, int64_t max)
    {
        if (int64_t(value) < min || int64_t(value) > max)
            Refuse(field, value, min, max, Offset() - int64_t(sizeof(T)));
    }

    static int64_t Offset() { return platform::files::LTell(FileHandle); }
};

// Writes with WriteByte, WriteInteger, WriteLong, WriteFixedString and
// WriteCountedString into SaveBuffer.
class FieldWriter {
public:
    struct ElementScope {};
    ElementScope Element(const char*, int32_t) { return {}; }

    void Byte(const char*, uint8_t v) { WriteByte(v); }
    void Integer(const char*, int16_t v) { WriteInteger(v); }
    void Long(const char*, int32_t v) { WriteLong(v); }
    void Fixed(const char*, const std::string& v, int32_t width) { WriteFixedString(v, uint8_t(width)); }
    void Text(const char*, const CountedString& v) { WriteCountedString(v.Text); }
    // Counts in memory are the counts read, so they are within their lists;
    // this guards the list loops against a record that was never loaded.
    template <class T>
    void Limit(const char* field, T value, int64_t min, int64_t max)
    {
        if (int64_t(value) < min || int64_t(value) > max)
            throw std::logic_error(std::string("count out of range in memory: ") + field);
    }
};

// Counts the bytes a record occupies in its file.
class SizeCounter {
public:
    int64_t Bytes = 0;

    struct ElementScope {};
    ElementScope Element(const char*, int32_t) { return {}; }

    void Byte(const char*, uint8_t) { Bytes += 1; }
    void Integer(const char*, int16_t) { Bytes += 2; }
    void Long(const char*, int32_t) { Bytes += 4; }
    void Fixed(const char*, const std::string&, int32_t width) { Bytes += width + 1; }
    void Text(const char*, const CountedString& v) { Bytes += 4 + int64_t(v.Text.size()); }
    template <class T>
    void Limit(const char*, T, int64_t, int64_t)
    {
    }
};

// The number of bytes a record takes in its file.
template <class R>
int64_t RecordSize(const R& record)
{
    SizeCounter counter;
    Fields(counter, const_cast<R&>(record));
    return counter.Bytes;
}

}  // namespace data
