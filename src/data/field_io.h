#pragma once
// The visitors that run a record's Fields(io, record) description: two read
// (with the unbuffered primitives, or straight from bytes already in memory),
// one writes into room counted for the record, one counts the bytes a record
// takes in its file. Reader and writer thus cannot drift apart.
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

// Which file a reader or writer is in, and the path of list elements down to
// the field; CurrentRecord says which record.
class RecordPosition : public FieldPath {
public:
    explicit RecordPosition(std::string file) : File(std::move(file)) {}
    std::string File;
};

// The text lengths the unbuffered readers accept.
constexpr int32_t MinTextLength = 1;
constexpr int32_t MaxTextLength = 101;

// Where a reader is, and the limits of its file: a value beyond them stops
// the load with a message that says where.
class ReadPosition : public RecordPosition {
public:
    ReadPosition(std::string file, int32_t minText = MinTextLength, int32_t maxText = MaxTextLength)
        : RecordPosition(std::move(file)), MinText(minText), MaxText(maxText)
    {
    }
    int32_t MinText, MaxText;  // the text lengths of this file's reader

    // The one range check of every reader: a count or text length read at
    // byte offset `offset` lies within min to max, or the load stops.
    void Check(const char* field, int64_t value, int64_t min, int64_t max, int64_t offset) const
    {
        if (value < min || value > max) [[unlikely]]
            Refuse(field, value, min, max, offset);
    }
    void CheckText(const char* field, int32_t length, int64_t offset) const
    {
        Check(field, length, MinText, MaxText, offset);
    }

    [[noreturn]] void Refuse(const char* field, int64_t value, int64_t min, int64_t max, int64_t offset) const;
};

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
        v = ReadCountedString([&](int32_t length) { CheckText(field, length, at); });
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
        Check(field, v, min, max, at);
    }

    static int64_t Offset() { return platform::files::LTell(FileHandle); }
};

// Reads one record from bytes that are already in memory (the read-ahead of
// the file), with the same results and limits as the readers above as long
// as the bytes last. If they run out before the record ends, Short is set,
// nothing counts as taken, and the caller reads the record again with its
// own primitives, which know about refills and short files.
//
// One is made for each record (ReadInPlace below), so that its cursor lives
// in registers: the record's byte stores could otherwise alias it, and every
// field would reload the cursor from memory.
class MemoryFieldReader {
public:
    // The record lies in bytes[0 .. available), at file offset `offset`.
    MemoryFieldReader(ReadPosition& at, const uint8_t* bytes, int64_t available, int64_t offset)
        : At(at), Begin(bytes), Next(bytes), End(bytes + available), StartOffset(offset)
    {
    }
    bool Short = false;
    int64_t Used() const { return Next - Begin; }

    FieldPath::ElementScope Element(const char* list, int32_t index) { return At.Element(list, index); }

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
        At.CheckText(field, length, at);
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
        At.Check(field, v, min, max, at);
    }

private:
    // n bytes (n >= 1), or none once the bytes in memory have run out.
    const uint8_t* Take(size_t n)
    {
        if (size_t(End - Next) < n) [[unlikely]] {
            Short = true;
            End = Next;  // nothing more is taken from this record
            return nullptr;
        }
        const uint8_t* b = Next;
        Next += n;
        return b;
    }
    int64_t Here() const { return StartOffset + (Next - Begin); }

    ReadPosition& At;
    const uint8_t* Begin;
    const uint8_t* Next;
    const uint8_t* End;
    int64_t StartOffset;
};

// Reads the record from bytes[0 .. available) at file offset `offset`;
// returns the number of bytes it took, or -1 if they ran out first (the
// record is then to be read again with the primitives). Everything the
// record's fields call is inlined here, so the cursor stays in registers.
template <class R>
[[gnu::flatten]] int64_t ReadInPlace(ReadPosition& at, R& record, const uint8_t* bytes, int64_t available,
                                     int64_t offset)
{
    MemoryFieldReader memory(at, bytes, available, offset);
    Fields(memory, record);
    return memory.Short ? -1 : memory.Used();
}

// A record that does not fit the room counted for it, or does not fill it:
// the size counter and the writer disagree. It is a fault of the program,
// never of a file, and it is caught before a byte goes past the room.
struct RecordSizeError : std::logic_error {
    RecordSizeError(std::string file, int32_t record, std::string field);
    std::string File;    // e.g. "Clubs.bin"
    int32_t Record = 0;  // 1-based slot; 0 for the record count
    std::string Field;   // the field that found no room; empty: room was left over
};

// Counts in memory are the counts read, so they are within their lists; a
// record filled by other code is checked before its list loops run.
template <class T>
void CheckCountInMemory(const char* field, T v, int64_t min, int64_t max)
{
    if (int64_t(v) < min || int64_t(v) > max) [[unlikely]]
        throw std::logic_error(std::string("count out of range in memory: ") + field);
}

// Writes the fields with the write primitives into out[0 .. end), the room
// counted for the record, checking before each store that the field fits.
class FieldWriter {
public:
    FieldWriter(RecordPosition& at, uint8_t* out, uint8_t* end) : Out(out), End(end), At(at) {}
    uint8_t* Out;
    uint8_t* End;

    FieldPath::ElementScope Element(const char* list, int32_t index) { return At.Element(list, index); }

    void Byte(const char* field, uint8_t v) { WriteByte(Room(field, 1), v); }
    void Integer(const char* field, int16_t v) { WriteInteger(Room(field, 2), v); }
    void Long(const char* field, int32_t v) { WriteLong(Room(field, 4), v); }
    void Fixed(const char* field, const std::string& v, int32_t width)
    {
        WriteFixedString(Room(field, size_t(width) + 1), v, width);
    }
    template <size_t N>
    void Bytes(const char* field, const std::array<uint8_t, N>& v)
    {
        std::memcpy(Room(field, N), v.data(), N);
    }
    void Text(const char* field, const CountedString& v) { WriteCountedString(Room(field, 4 + v.Text.size()), v.Text); }
    template <class T>
    void Count(const char* field, T v, int64_t min, int64_t max)
    {
        CheckCountInMemory(field, v, min, max);
        if constexpr (sizeof(T) == 1)
            Byte(field, v);
        else
            Long(field, v);
    }

private:
    // n bytes at Out, once it is certain that they lie inside the room.
    uint8_t* Room(const char* field, size_t n)
    {
        if (size_t(End - Out) < n) [[unlikely]]
            NoRoom(At, field);
        uint8_t* at = Out;
        Out += n;
        return at;
    }
    // Static, so that the writer's address is never taken and its cursor
    // can stay in a register.
    [[noreturn]] static void NoRoom(const RecordPosition& at, const char* field);

    RecordPosition& At;
};

// Writes the record into out[0 .. end) and returns the position after it;
// the record must fill the room exactly. Inlined whole, as ReadInPlace is.
template <class R>
[[gnu::flatten]] uint8_t* WriteInPlace(RecordPosition& at, const R& record, uint8_t* out, uint8_t* end)
{
    FieldWriter writer(at, out, end);
    Fields(writer, const_cast<R&>(record));
    if (writer.Out != end) [[unlikely]]
        throw RecordSizeError(at.File, CurrentRecord, "");
    return writer.Out;
}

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
