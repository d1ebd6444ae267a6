#pragma once
// Helpers of the data file tests: a byte builder that shows the bytes of a
// fixture, a source of distinct field values, a cursor that reads a file the
// way its layout says, and a fresh Data folder for each test.
#include "support/temp_folder.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace test {

using ByteVector = std::vector<uint8_t>;

// Appends the fields of a data file in their file forms, little-endian.
class Bytes {
public:
    Bytes& Byte(uint8_t v);
    Bytes& Integer(int16_t v);
    Bytes& Long(int32_t v);
    Bytes& Text(std::string_view text);  // CountedString: 32-bit length, then the bytes
    Bytes& Raw(std::string_view bytes);  // bytes as given, e.g. a FixedString with its terminator
    Bytes& Raw(std::initializer_list<uint8_t> bytes);
    Bytes& Raw(const ByteVector& bytes);

    size_t Size() const { return Data.size(); }
    ByteVector Data;
};

// Hands out field values so that neighbouring fields differ: bytes count up
// through every value 0..255, longs and integers spread over the whole
// signed range (negative ones included), text lengths run through 1..101.
class Values {
public:
    uint8_t Byte() { return uint8_t(NextByte++); }
    int16_t Integer() { return int16_t(uint16_t(0x9E37u * ++NextNumber)); }
    int32_t Long() { return int32_t(0x9E3779B9u * ++NextNumber); }
    int32_t Length() { return 1 + int32_t(NextLength++ * 37 % 101); }
    std::string Text(int32_t length);
    std::string Text() { return Text(Length()); }

private:
    uint32_t NextByte = 0, NextNumber = 0, NextLength = 0;
};

// Reads a file's bytes field by field, as a test states the layout.
class Cursor {
public:
    Cursor(const ByteVector& bytes, size_t at) : File(bytes), At(at) {}
    uint8_t Byte();
    int16_t Integer();
    int32_t Long();
    std::string Text();         // CountedString
    std::string Raw(size_t n);  // n bytes as they are
    void Skip(size_t n) { At += n; }
    size_t Position() const { return At; }

private:
    const ByteVector& File;
    size_t At;
};

// A fresh temporary folder that is data::DataPath for the test; every table
// is emptied, no file counts as loaded, the progress width is 0 and the seam
// is disarmed. The folder is removed again at the end.
class DataFolder {
public:
    // InMemory: for tests that flush files to disk hundreds of times.
    using Place = TempFolder::Place;
    explicit DataFolder(Place place = Place::Temporary);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void Write(const std::string& name, const ByteVector& bytes) const;
    ByteVector Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    void Remove(const std::string& name) const;
    std::vector<std::string> Names() const;  // every entry of the folder

private:
    TempFolder Folder;  // before Path, which is made from it

public:
    std::string Path;  // ends with '/'
};

}  // namespace test
