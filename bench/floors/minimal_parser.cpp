/*
 * Reads each data file whole into a buffer, then walks a bounds-checked cursor over it, one Parse
 * overload per record type filling rows that already exist. Errors travel in the cursor: a failed
 * read clears a flag that stays cleared for that file, and the loop over the records stops before
 * the next one. The tables keep their rows and buffers between calls, so a new parse overwrites
 * the former records and two parses must not run at once.
 */
#include "minimal_parser.h"

#include "plain_records.h"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace floor_parser {
namespace {

// The bytes of one file and a cursor over them; a read past the end, a
// length or a count beyond its limit clears Ok, and the record that saw it
// ends the parse.
struct Cursor {
    const uint8_t* At;
    const uint8_t* End;
    bool Ok = true;

    // On a shortage the cursor jumps to End: with 3 bytes left, I32 fails, gives 0 and leaves
    // nothing for a later U8 to take.
    bool Has(size_t n)
    {
        if (size_t(End - At) >= n)
            return true;
        Ok = false;
        At = End;
        return false;
    }
    uint8_t U8() { return Has(1) ? *At++ : 0; }
    int16_t I16()
    {
        if (!Has(2))
            return 0;
        auto v = int16_t(uint16_t(At[0] | (At[1] << 8)));
        At += 2;
        return v;
    }
    int32_t I32()
    {
        if (!Has(4))
            return 0;
        // Each byte is widened before its shift, so a last byte of 0x80 or more does not shift
        // into an int's sign bit; FE FF FF FF gives -2.
        auto v = int32_t(uint32_t(At[0]) | (uint32_t(At[1]) << 8) | (uint32_t(At[2]) << 16) | (uint32_t(At[3]) << 24));
        At += 4;
        return v;
    }
    // Has looks only at the bytes left in the file, so n must not exceed N; callers with a
    // variable n pass a count already limited to the array's size.
    template <size_t N>
    void Run(std::array<uint8_t, N>& out, size_t n = N)
    {
        if (Has(n)) {
            std::memcpy(out.data(), At, n);
            At += n;
        }
    }
    void Text(std::string& out, int32_t max)
    {
        const int32_t length = I32();
        // A length of 0 is refused as well as a negative one. The cursor stays just after the
        // length, so the record's later fields hold meaningless values, but Ok is already false.
        if (length < 1 || length > max) {
            Ok = false;
            return;
        }
        if (Has(size_t(length))) {
            out.assign(reinterpret_cast<const char*>(At), size_t(length));
            At += length;
        }
    }
    void Fixed(std::string& out)  // width 1: the letter and its terminator
    {
        if (Has(2)) {
            out.assign(reinterpret_cast<const char*>(At), 2);
            At += 2;
        }
    }
    int32_t Count(int32_t min, int32_t max)
    {
        const int32_t v = I32();
        if (v < min || v > max)
            Ok = false;
        // Gives 0 after an earlier failure too, so a count used as a loop bound stays within its
        // array in a record that has already gone wrong.
        return Ok ? v : 0;
    }
    uint8_t SmallCount(uint8_t max)
    {
        const uint8_t v = U8();
        if (v > max)
            Ok = false;
        return Ok ? v : 0;
    }
};

constexpr int32_t MaxText = 101, MaxSurname = 255;

using namespace plain_records;

void Parse(Cursor& c, Country& r)
{
    r.Id = c.U8();
    c.Text(r.Name, MaxText);
    c.Text(r.Nationality, MaxText);
    c.Text(r.Text1, MaxText);
    r.Byte1 = c.U8();
    r.Long1 = c.I32();
    c.Run(r.Bytes2To7);
    r.Long2 = c.I32();
    r.Listed = c.I32();
    c.Run(r.Bytes8To10);
    c.Text(r.Text2, MaxText);
    c.Text(r.Text3, MaxText);
    c.Text(r.Text4, MaxText);
    c.Run(r.Bytes11To12);
    r.PairCount = c.Count(0, 11);
    // At most 11 pairs of 2 bytes, which just fills Pairs; with 3 pairs, 6 bytes are read and the
    // other 16 keep what the row held before.
    c.Run(r.Pairs, size_t(2 * r.PairCount));
}

void Parse(Cursor& c, Division& r)
{
    c.Text(r.Name, MaxText);
    c.Run(r.Bytes1To4AndCountryId);
    c.Run(r.ByteTable);
    r.Long1 = c.I32();
    r.Long2 = c.I32();
    r.Long3 = c.I32();
    c.Run(r.Bytes5To12);
    r.Long4 = c.I32();
    r.Long5 = c.I32();
    r.Long6 = c.I32();
    c.Run(r.Bytes13To14);
    r.Long7 = c.I32();
    r.Long8 = c.I32();
    c.Run(r.Bytes15To17);
}

template <int N>
void Parse(Cursor& c, Tail<N>& t)
{
    // With N = 12 and 2 items the tail takes 48 + 5 + 8 + 1 + 26 = 88 bytes of the file.
    for (auto& v : t.Longs)
        v = c.I32();
    c.Run(t.Bytes);
    t.LongA = c.I32();
    t.LongB = c.I32();
    t.ItemCount = c.SmallCount(100);
    for (int k = 0; k < t.ItemCount; ++k)
        c.Run(t.Items[size_t(k)]);
}

void Parse(Cursor& c, FedCup& r)
{
    r.Byte1 = c.U8();
    c.Text(r.Name, MaxText);
    r.Integer1 = c.I16();
    for (size_t i = 0; i < 3; ++i) {
        r.ListCounts[i] = c.Count(INT32_MIN, 150);
        // A negative count passes the limit above and stands for an empty list; without this test
        // it would turn into a huge size_t.
        if (r.ListCounts[i] > 0)
            c.Run(r.Lists[i], size_t(r.ListCounts[i]));
    }
    Parse(c, r.End);
}

void Parse(Cursor& c, Cup& r)
{
    r.CountryId = c.U8();
    c.Text(r.Name, MaxText);
    r.EntryCount = c.SmallCount(200);
    for (int j = 0; j < r.EntryCount; ++j) {
        CupEntry& e = r.Entries[size_t(j)];
        c.Text(e.Text1, MaxText);
        e.Long1 = c.I32();
        c.Run(e.Block1);
        c.Run(e.Block2);
    }
    Parse(c, r.End);
}

void Parse(Cursor& c, Shield& r)
{
    r.Long1 = c.I32();
    r.Long2 = c.I32();
    r.Long3 = c.I32();
    r.CountryId = c.U8();
    c.Text(r.Name, MaxText);
    r.Byte1 = c.U8();
    Parse(c, r.End);
}

void Parse(Cursor& c, Playoff& r)
{
    c.Run(r.Bytes1To3AndCountryId);
    c.Text(r.Name, MaxText);
    r.Byte4 = c.U8();
    Parse(c, r.End);
}

void Parse(Cursor& c, Club& r)
{
    c.Text(r.Name, MaxText);
    c.Text(r.Text1, MaxText);
    r.Long1 = c.I32();
    r.Byte1 = c.U8();
    r.Byte2 = c.U8();
    r.Long2 = c.I32();
    r.DivisionIndex = c.I32();
    r.Integer1 = c.I16();
    r.Byte3 = c.U8();
    c.Fixed(r.Letter);
    c.Text(r.Text2, MaxText);
    r.Byte4 = c.U8();
    r.Byte5 = c.U8();
    c.Run(r.Block1);
    c.Run(r.Block2);
    c.Run(r.Block3);
}

void Parse(Cursor& c, Player& r)
{
    r.Byte1 = c.U8();
    r.ClubIndex = c.I32();
    c.Fixed(r.Initial);
    c.Text(r.Surname, MaxSurname);
    c.Run(r.AgeToByte4);
    for (auto& v : r.Integers)
        v = c.I16();
    r.Byte5 = c.U8();
    r.Byte6 = c.U8();
}

// A table as the editor has it: slots for its capacity, filled in place.
template <class R>
struct Table {
    Table(const char* file, int32_t capacity) : File(file), Capacity(capacity), Rows(size_t(capacity)) {}
    const char* File;
    int32_t Capacity;
    std::vector<R> Rows;
    std::vector<uint8_t> Bytes;  // the file, read whole
    int32_t Count = 0;
};

Table<Country> Countries{"Country.bin", 200};
Table<Division> Divisions{"Division.bin", 100};
Table<FedCup> FedCups{"FedCups.bin", 5};
Table<Cup> Cups{"Cups.bin", 200};
Table<Shield> Shields{"Shields.bin", 150};
Table<Playoff> Playoffs{"Playoffs.bin", 150};
Table<Club> Clubs{"Clubs.bin", 10000};
Table<Player> Players{"Players.bin", 40000};

bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Always false; close runs only when open succeeded and fstat failed.
    if (fd < 0 || fstat(fd, &status) != 0)
        return fd >= 0 && close(fd) && false;
    bytes.resize(size_t(status.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    close(fd);
    // If the file shrank after fstat, the cursor's end is the last byte that arrived, not stale
    // bytes of an earlier run.
    bytes.resize(done);
    return true;
}

// Inlined whole, so the cursor lives in registers, as a hand-written loop's would.
template <class R>
[[gnu::flatten]] bool ParseTable(const std::string& folder, Table<R>& table)
{
    if (!ReadWhole(folder + table.File, table.Bytes))
        return false;
    Cursor c{table.Bytes.data(), table.Bytes.data() + table.Bytes.size()};
    // A count above the capacity, such as 201 countries, fails the table; a negative one is
    // accepted as an empty table.
    const int32_t count = c.Count(INT32_MIN, table.Capacity);
    table.Count = 0;
    for (int32_t k = 0; k < count && c.Ok; ++k)
        Parse(c, table.Rows[size_t(k)]);
    if (!c.Ok)
        return false;
    table.Count = count > 0 ? count : 0;
    return true;
}

}  // namespace

bool ParseDataFolder(const std::string& folder, std::string& failed)
{
    bool ok = true;
    auto parse = [&](auto& table) {
        // Once a table fails, the rest are not opened and keep the rows and counts of an earlier
        // call.
        if (ok && !ParseTable(folder, table)) {
            ok = false;
            failed = table.File;
        }
    };
    parse(Countries);
    parse(Divisions);
    parse(FedCups);
    parse(Cups);
    parse(Shields);
    parse(Playoffs);
    parse(Clubs);
    parse(Players);
    return ok;
}

// Call it after a ParseDataFolder that returned true; after a failure the sum can mix in older
// counts.
int64_t RecordsParsed()
{
    return int64_t(Countries.Count) + Divisions.Count + FedCups.Count + Cups.Count + Shields.Count + Playoffs.Count +
           Clubs.Count + Players.Count;
}

}  // namespace floor_parser
