#include "data/players_file.h"

#include "data/data_files.h"
#include "data/table_io.h"
#include "data/tables.h"

namespace data {

std::array<uint8_t, ReadBufferSize> ReadBuffer{};
int32_t BufferPos = 0;
int32_t BufferFill = 0;
int64_t BufferStart = 0;

namespace {

constexpr int32_t MinSurnameLength = 1;
constexpr int32_t MaxSurnameLength = 255;

int64_t BufferedOffset()
{
    return BufferStart + BufferPos;
}

// Runs Fields(io, player) with the buffered primitives. Field remembers what
// is being read, for the message of a file that ends too early.
class BufferedFieldReader : public ReadPosition {
public:
    using ReadPosition::ReadPosition;
    const char* Field = "count";

    void Byte(const char* f, uint8_t& v) { Field = f, v = ReadBufferedByte(); }
    void Integer(const char* f, int16_t& v) { Field = f, v = ReadBufferedInteger(); }
    void Long(const char* f, int32_t& v) { Field = f, v = ReadBufferedLong(); }
    void Fixed(const char* f, std::string& v, int32_t width) { Field = f, v = ReadBufferedFixedString(width); }
    void Text(const char* f, CountedString& v)
    {
        Field = f;
        v = ReadBufferedCountedString([&](int32_t length) {
            if (length < MinSurnameLength || length > MaxSurnameLength)
                Refuse(f, length, MinSurnameLength, MaxSurnameLength, BufferedOffset() - 4);
        });
    }
    template <class T>
    void Limit(const char* f, T value, int64_t min, int64_t max)
    {
        if (int64_t(value) < min || int64_t(value) > max)
            Refuse(f, value, min, max, BufferedOffset() - int64_t(sizeof(T)));
    }
};

}  // namespace

void FillReadBuffer()
{
    BufferStart += BufferFill;
    int32_t n = platform::files::LRead(FileHandle, ReadBuffer.data(), ReadBufferSize);
    BufferFill = n > 0 ? n : 0;
    BufferPos = 0;
}

std::string ReadBufferedFixedString(const int32_t& FieldWidth)
{
    std::string text(size_t(FieldWidth + 1), '\0');
    for (auto& c : text)
        c = char(ReadBufferedByte());
    return text;
}

void LoadPlayers()
{
    OpenDataFile file(PlayerFileName);
    BufferedFieldReader io(PlayerFileName);
    PlayerCount = 0;
    CurrentRecord = 0;
    BufferStart = 0;
    BufferFill = 0;
    FillReadBuffer();
    // A missing or empty file is an empty table, as for every data file.
    if (BufferFill == 0) {
        CheckReadSucceeded(PlayerFileName);
        return;
    }
    try {
        int32_t stored = ReadBufferedLong();
        io.Limit("count", stored, 0, PlayerCapacity);
        PlayerCount = stored;
        for (CurrentRecord = 1; CurrentRecord <= stored; ++CurrentRecord) {
            Fields(io, Players[size_t(CurrentRecord)]);
            if (IsPlayerProgressRecord(CurrentRecord))
                ProgressStep(LoadProgressStep);
        }
    } catch (const EndOfPlayersData&) {
        PlayerCount = 0;
        CheckReadSucceeded(PlayerFileName);
        throw EndOfFile(PlayerFileName, CurrentRecord, io.FieldName(io.Field), BufferedOffset());
    } catch (...) {
        PlayerCount = 0;
        throw;
    }
}

void SavePlayers(SaveBatch& batch)
{
    SaveTable(batch, PlayerFileName, Players, PlayerCount, [](int32_t record) {
        if (IsPlayerProgressRecord(record))
            ProgressStep(SaveProgressStep);
    });
}

}  // namespace data
