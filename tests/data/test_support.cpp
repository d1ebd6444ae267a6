/*
 * Turns field values into little-endian file bytes and back with its own code, calling none of the
 * data layer's readers or writers. Wider numbers are read and appended through the single-byte
 * functions, so byte order is settled in Integer and Long. The folder helper resets process-wide
 * state in data and platform::files, so two alive at once would disturb each other.
 */
#include "test_support.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "platform/files/system_calls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace test {

Bytes& Bytes::Byte(uint8_t v)
{
    Data.push_back(v);
    return *this;
}

Bytes& Bytes::Integer(int16_t v)
{
    // Unsigned before the shift, so no sign bits are dragged in: -2 becomes 0xFFFE and goes out as
    // FE FF.
    auto u = uint16_t(v);
    return Byte(uint8_t(u)).Byte(uint8_t(u >> 8));
}

Bytes& Bytes::Long(int32_t v)
{
    auto u = uint32_t(v);
    return Byte(uint8_t(u)).Byte(uint8_t(u >> 8)).Byte(uint8_t(u >> 16)).Byte(uint8_t(u >> 24));
}

Bytes& Bytes::Text(std::string_view text)
{
    return Long(int32_t(text.size())).Raw(text);
}

Bytes& Bytes::Raw(std::string_view bytes)
{
    Data.insert(Data.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes& Bytes::Raw(std::initializer_list<uint8_t> bytes)
{
    Data.insert(Data.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes& Bytes::Raw(const ByteVector& bytes)
{
    Data.insert(Data.end(), bytes.begin(), bytes.end());
    return *this;
}

// Draws on the same counter as single-byte fields, so a text may hold zero bytes and moves the
// next Byte() on by its length.
std::string Values::Text(int32_t length)
{
    std::string text;
    for (int32_t i = 0; i < length; ++i)
        text += char(Byte());
    return text;
}

uint8_t Cursor::Byte()
{
    // Past the end this yields 0 but still advances, so a short file shows up as a position beyond
    // its size.
    uint8_t v = At < File.size() ? File[At] : 0;
    ++At;
    return v;
}

int16_t Cursor::Integer()
{
    // Separate declarators run in order, so the low byte is read first.
    uint16_t low = Byte(), high = Byte();
    return int16_t(uint16_t(low | (high << 8)));
}

int32_t Cursor::Long()
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(Byte()) << (8 * i);
    return int32_t(v);
}

std::string Cursor::Text()
{
    int32_t length = Long();
    // A length outside 1..1000 uses up just its four bytes and gives an empty text.
    return length > 0 && length <= 1000 ? Raw(size_t(length)) : std::string();
}

std::string Cursor::Raw(size_t n)
{
    std::string bytes;
    for (size_t i = 0; i < n; ++i)
        bytes += char(Byte());
    return bytes;
}

DataFolder::DataFolder(Place place) : Folder(place, "brv-data"), Path(Folder.Path())
{
    data::DataPath = Path;
    data::ResetTables();
    for (const char* name : {data::CountryFileName, data::DivisionFileName, data::FedCupFileName, data::CupFileName,
                             data::ShieldFileName, data::PlayoffFileName, data::ClubFileName, data::PlayerFileName})
        data::SetLoaded(name, false);
    data::ProgressWidth = 0;
    data::SetProgressBar(nullptr);
    platform::files::ClearFaultPlan();
}

DataFolder::~DataFolder()
{
    // Runs before Folder is destroyed, so a fault plan left by a test is gone by then.
    platform::files::ClearFaultPlan();
    data::SetProgressBar(nullptr);
    data::ResetTables();
}

void DataFolder::Write(const std::string& name, const ByteVector& bytes) const
{
    std::ofstream out(Path + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << name;
}

ByteVector DataFolder::Read(const std::string& name) const
{
    std::ifstream in(Path + name, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DataFolder::Exists(const std::string& name) const
{
    std::error_code error;
    // Links are not followed: a dangling one still counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(Path + name, error));
}

void DataFolder::Remove(const std::string& name) const
{
    std::error_code error;
    std::filesystem::remove(Path + name, error);
}

std::vector<std::string> DataFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Path))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace test
