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
    explicit BufferedFieldReader(std::string file) : ReadPosition(std::move(file), MinSurnameLength, MaxSurnameLength)
    {
    }
    const char* Field = "count";

    void Byte(const char* f, uint8_t& v) { Field = f, v = ReadBufferedByte(); }
    void Integer(const char* f, int16_t& v) { Field = f, v = ReadBufferedInteger(); }
    void Long(const char* f, int32_t& v) { Field = f, v = ReadBufferedLong(); }
    void Fixed(const char* f, std::string& v, int32_t width) { Field = f, v = ReadBufferedFixedString(width); }
    template <size_t N>
    void Bytes(const char* f, std::array<uint8_t, N>& v)
    {
        Field = f;
        for (auto& b : v)
            b = ReadBufferedByte();
    }
    void Text(const char* f, CountedString& v)
    {
        Field = f;
        const int64_t at = BufferedOffset();
        v = ReadBufferedCountedString([&](int32_t length) { CheckText(f, length, at); });
    }
    template <class T>
    void Count(const char* f, T& v, int64_t min, int64_t max)
    {
        Field = f;
        const int64_t at = BufferedOffset();
        if constexpr (sizeof(T) == 1)
            v = ReadBufferedByte();
        else
            v = ReadBufferedLong();
        Check(f, v, min, max, at);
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
        CheckReadSucceeded(PlayerFileName, 0, 0);
        return;
    }
    // A record that lies wholly in the bytes of the last fill is parsed
    // where it is; one that straddles the seam, or the end of the file, is
    // taken byte by byte with the buffered primitives.
    try {
        int32_t stored = 0;
        io.Count("count", stored, 0, PlayerCapacity);
        PlayerCount = stored;
        for (CurrentRecord = 1; CurrentRecord <= stored; ++CurrentRecord) {
            Player& player = Players[size_t(CurrentRecord)];
            const int64_t used =
                ReadInPlace(io, player, ReadBuffer.data() + BufferPos, BufferFill - BufferPos, BufferedOffset());
            if (used >= 0)
                BufferPos += int32_t(used);
            else
                Fields(io, player);
            if (IsPlayerProgressRecord(CurrentRecord))
                ProgressStep(LoadProgressStep);
        }
        NoteLoadedSize(PlayerFileName, BufferedOffset());
    } catch (const EndOfPlayersData&) {
        PlayerCount = 0;
        ClearSlots(Players, CurrentRecord);
        // A read that the system failed ends the data too; say which it was.
        CheckReadSucceeded(PlayerFileName, CurrentRecord, BufferedOffset());
        throw EndOfFile(PlayerFileName, CurrentRecord, io.FieldName(io.Field), BufferedOffset());
    } catch (...) {
        PlayerCount = 0;
        ClearSlots(Players, CurrentRecord);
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
