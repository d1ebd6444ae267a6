#pragma once
// The visitors that run a record's Fields(io, record) description: two read
// (with the unbuffered primitives, or straight from bytes already in memory),
// one writes into SaveBuffer, one counts the bytes a record takes in its
// file. Reader and writer thus cannot drift apart.
#include "data/data_file_error.h"
#include "data/field_path.h"
#include "data/file_access.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace data {

// Where the reader is, for the messages of a refused file: the file, the
// record and the path of list elements down to the field.
class ReadPosition : public FieldPath {
public:
    explicit ReadPosition(std::string file) : File(std::move(file)) {}

    std::string File;

    [[noreturn]] void Refuse(const char* field, int64_t value, int64_t min, int64_t max, int64_t offset) const
    {
        throw OutOfRange(File, CurrentRecord, FieldName(field), value, min, max, offset);
    }
};

// The text lengths the unbuffered readers accept.
constexpr int32_t MinTextLength = 1;
constexpr int32_t MaxTextLength = 101;

// Reads with ReadByte, ReadInteger, ReadLong, ReadFixedString and
// ReadCountedString (texts of 1 to 101 characters) from FileHandle.
class FieldReader : public ReadPosition {
public:
    using ReadPosition::ReadPosition;

    void Byte(const char*, uint8_t& v) { v = ReadByte(); }
    void Integer(const char*, int16_t& v) { v = ReadInteger(); }
    void Long(const char*, int32_t& v) { v = ReadLong(); }
    void Fixed(const char*, std::string& v, int32_t width) { v = ReadFixedString(width); }
    // A table of single bytes stored whole, one ReadByte each.
    template <size_t N>
    void Bytes(const char*, std::array<uint8_t, N>& v)
    {
        for (auto& b : v)
            b = ReadByte();
    }
    void Text(const char* field, CountedString& v)
    {
        const int64_t at = Offset();
        v = ReadCountedString([&](int32_t length) {
            if (length < MinTextLength || length > MaxTextLength)
                Refuse(field, length, MinTextLength, MaxTextLength, at);
        });
    }
    // A count (an unsigned 8-bit or signed 32-bit field) that sizes what
    // follows it: read, then checked before anything is read by it.
    template <class T>
    void Count(const char* field, T& v, int64_t min, int64_t max)
    {
        const int64_t at = Offset();
        if constexpr (sizeof(T) == 1)
            v = ReadByte();
        else
            v = ReadLong();
        if (int64_t(v) < min || int64_t(v) > max)
            Refuse(field, v, min, max, at);
    }

    static int64_t Offset() { return platform::files::LTell(FileHandle); }
};

// Reads a record from bytes that are already in memory (the read-ahead of
// the file), with the same results and limits as the readers above as long
// as the bytes last. If they run out before the record ends, Short is set,
// nothing counts as taken, and the caller reads the record again with its
// own primitives, which know about refills and short files.
class MemoryFieldReader : public ReadPosition {
public:
    MemoryFieldReader(std::string file, int32_t minText, int32_t maxText)
        : ReadPosition(std::move(file)), MinText(minText), MaxText(maxText)
    {
    }

    // The next record lies in bytes[0 .. available), at file offset `offset`.
    void Start(const uint8_t* bytes, int64_t available, int64_t offset)
    {
        Begin = Next = bytes;
        End = bytes + available;
        StartOffset = offset;
        Short = false;
    }
    bool Short = false;
    int64_t Used() const { return Next - Begin; }

    void Byte(const char*, uint8_t& v)
    {
        if (const uint8_t* b = Take(1))
            v = b[0];
    }
    void Integer(const char*, int16_t& v)
    {
        if (const uint8_t* b = Take(2))
            v = int16_t(uint16_t(b[0] | (b[1] << 8)));
    }
    void Long(const char*, int32_t& v)
    {
        if (const uint8_t* b = Take(4))
            v = LoadLong(b);
    }
    void Fixed(const char*, std::string& v, int32_t width)
    {
        if (const uint8_t* b = Take(size_t(width) + 1))
            v.assign(reinterpret_cast<const char*>(b), size_t(width) + 1);
    }
    template <size_t N>
    void Bytes(const char*, std::array<uint8_t, N>& v)
    {
        if (const uint8_t* b = Take(N))
            std::memcpy(v.data(), b, N);
    }
    void Text(const char* field, CountedString& v)
    {
        const int64_t at = Here();
        const uint8_t* b = Take(4);
        if (!b)
            return;
        const int32_t length = LoadLong(b);
        if (length < MinText || length > MaxText)
            Refuse(field, length, MinText, MaxText, at);
        if (const uint8_t* text = Take(size_t(length))) {
            v.Length = length;
            v.Text.assign(reinterpret_cast<const char*>(text), size_t(length));
        }
    }
    template <class T>
    void Count(const char* field, T& v, int64_t min, int64_t max)
    {
        const int64_t at = Here();
        const uint8_t* b = Take(sizeof(T));
        if (!b)
            return;
        if constexpr (sizeof(T) == 1)
            v = b[0];
        else
            v = LoadLong(b);
        if (int64_t(v) < min || int64_t(v) > max)
            Refuse(field, v, min, max, at);
    }

private:
    // n bytes (n >= 1), or none once the bytes in memory have run out.
    const uint8_t* Take(size_t n)
    {
        if (size_t(End - Next) < n) {
            Short = true;
            End = Next;  // nothing more is taken from this record
            return nullptr;
        }
        const uint8_t* b = Next;
        Next += n;
        return b;
    }
    int64_t Here() const { return StartOffset + (Next - Begin); }

    int32_t MinText, MaxText;
    const uint8_t* Begin = nullptr;
    const uint8_t* Next = nullptr;
    const uint8_t* End = nullptr;
    int64_t StartOffset = 0;
};

// Counts in memory are the counts read, so they are within their lists; a
// record filled by other code is checked before its list loops run.
template <class T>
void CheckCountInMemory(const char* field, T v, int64_t min, int64_t max)
{
    if (int64_t(v) < min || int64_t(v) > max)
        throw std::logic_error(std::string("count out of range in memory: ") + field);
}

// Writes the fields in their file forms, as WriteByte, WriteInteger,
// WriteLong, WriteFixedString and WriteCountedString do, into room that
// SaveTable has made in SaveBuffer for the record (its RecordSize).
class FieldWriter {
public:
    uint8_t* Out = nullptr;

    struct ElementScope {};
    ElementScope Element(const char*, int32_t) { return {}; }

    void Byte(const char*, uint8_t v) { *Out++ = v; }
    void Integer(const char*, int16_t v) { Out = StoreInteger(Out, v); }
    void Long(const char*, int32_t v) { Out = StoreLong(Out, v); }
    void Fixed(const char*, const std::string& v, int32_t width) { Out = StoreFixedString(Out, v, width); }
    template <size_t N>
    void Bytes(const char*, const std::array<uint8_t, N>& v)
    {
        std::memcpy(Out, v.data(), N);
        Out += N;
    }
    void Text(const char*, const CountedString& v) { Out = StoreCountedString(Out, v.Text); }
    template <class T>
    void Count(const char* field, T v, int64_t min, int64_t max)
    {
        CheckCountInMemory(field, v, min, max);
        if constexpr (sizeof(T) == 1)
            *Out++ = v;
        else
            Out = StoreLong(Out, v);
    }
};

// Counts the bytes a record occupies in its file.
class SizeCounter {
public:
    int64_t Total = 0;

    struct ElementScope {};
    ElementScope Element(const char*, int32_t) { return {}; }

    void Byte(const char*, uint8_t) { Total += 1; }
    void Integer(const char*, int16_t) { Total += 2; }
    void Long(const char*, int32_t) { Total += 4; }
    void Fixed(const char*, const std::string&, int32_t width) { Total += width + 1; }
    template <size_t N>
    void Bytes(const char*, const std::array<uint8_t, N>&)
    {
        Total += N;
    }
    void Text(const char*, const CountedString& v) { Total += 4 + int64_t(v.Text.size()); }
    template <class T>
    void Count(const char* field, T v, int64_t min, int64_t max)
    {
        CheckCountInMemory(field, v, min, max);
        Total += sizeof(T);
    }
};

// The number of bytes a record takes in its file.
template <class R>
int64_t RecordSize(const R& record)
{
    SizeCounter counter;
    Fields(counter, const_cast<R&>(record));
    return counter.Total;
}

}  // namespace data
