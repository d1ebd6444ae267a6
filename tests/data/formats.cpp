/*
 * Writes sample records for the eight binary data files, compares loaded records with the file's
 * bytes and computes the length a record should have. BuildFile runs a format's writer to make a
 * whole file; once the program's loader has filled the global tables in data, the comparison and
 * the length formula read them by slot, starting at 1. Writer, comparison and formula each spell
 * out the same layout, so a change to one needs the matching change in the other two. Formats ties
 * them to the program's own load, save and size functions, and tests pick an entry from there.
 */
#include "formats.h"

#include "data/data_files.h"
#include "data/field_io.h"
#include "data/tables.h"

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

// Collects the first field whose value in memory differs from the file's.
struct Comparison {
    // Stays empty while everything agrees, which is the result the compare functions return for a
    // match.
    std::string First;
    // Keeps only the first difference, because after a wrong count the cursor and the record are
    // out of step and later differences would just follow from it. The file's value is read as an
    // argument, so the cursor moves on even when an earlier field has already differed.
    template <class A, class B>
    void Eq(const std::string& field, const A& inMemory, const B& inFile)
    {
        if (First.empty() && !(inMemory == inFile))
            First = field;
    }
    // Length is checked against the text in memory because the length formulas add up Length, not
    // the size of Text.
    void Text(const std::string& field, const data::CountedString& s, Cursor& file)
    {
        Eq(field, s.Text, file.Text());
        Eq(field + ".Length", s.Length, int32_t(s.Text.size()));
    }
};

// The competition tail: N longs, 5 bytes, 2 longs, ItemCount, 13 bytes per item.
template <int32_t N>
void TailRecord(Bytes& b, Values& v, uint8_t items)
{
    // N appears in no argument, so callers name it: 12 for cups, shields and playoffs, 10 for
    // federation cups. Without its items the tail takes 4 * N + 14 bytes, 62 or 54, and that sum
    // is part of the constants in the length formulas.
    for (int i = 0; i < N; ++i)
        b.Long(v.Long());
    for (int i = 0; i < 5; ++i)
        b.Byte(v.Byte());
    // Since C++17 a chain of calls is evaluated from left to right with its arguments, so values
    // are drawn in the order they are written.
    b.Long(v.Long()).Long(v.Long()).Byte(items);
    // The product is an int, so 100 items give 1300 bytes without wrapping at 255.
    for (int i = 0; i < 13 * items; ++i)
        b.Byte(v.Byte());
}

// N is deduced from the table's tail type. Of the whole tail only ItemCount is compared; the rest
// is stepped over, which leaves the cursor just behind the last item.
template <int32_t N>
void TailCompare(Comparison& c, const data::CompetitionTail<N>& t, Cursor& f)
{
    // What precedes ItemCount: 61 bytes for N = 12, 53 for N = 10.
    f.Skip(4 * N + 5 + 8);
    c.Eq("ItemCount", t.ItemCount, f.Byte());
    // Steps by the count in memory; if that is wrong, the line above has already recorded it.
    f.Skip(13 * size_t(t.ItemCount));
}

uint8_t ItemsOf(int32_t k)
{
    // Record 1 gets the largest count the limits tests allow. The others cycle through small ones:
    // record 2 has 2 items, record 3 none, record 4 one.
    return k == 1 ? 100 : uint8_t(k % 3);
}

// --- Country.bin ---------------------------------------------------------
void CountryRecord(Bytes& b, Values& v, int32_t k)
{
    // The id is the record number cut to a byte, so it repeats after 256 records.
    b.Byte(uint8_t(k)).Text(v.Text()).Text(v.Text()).Text(v.Text());
    b.Byte(v.Byte()).Long(v.Long());
    for (int i = 0; i < 6; ++i)
        b.Byte(v.Byte());
    // Records 3, 6, 9 and so on get a Listed of 0, so that this value occurs for certain among the
    // drawn ones.
    b.Long(v.Long()).Long(k % 3 == 0 ? 0 : v.Long());  // Listed
    b.Byte(v.Byte()).Byte(v.Byte()).Byte(v.Byte());
    b.Text(v.Text()).Text(v.Text()).Text(v.Text()).Byte(v.Byte()).Byte(v.Byte());
    // Record 1 has the full 11 pairs, record 2 has 2, and record 12 is the first with none.
    int32_t pairs = k == 1 ? 11 : k % 12;
    b.Long(pairs);
    // The two bytes of a pair lie side by side, not in two separate runs; CountryCompare reads
    // them alternately.
    for (int j = 0; j < 2 * pairs; ++j)
        b.Byte(v.Byte());
}

// Reads must follow CountryRecord field by field, since the cursor knows nothing of the layout.
// Fields that are not compared still have to be skipped by their exact size.
std::string CountryCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::Countries[size_t(slot)];
    Comparison c;
    c.Eq("Id", r.Id, f.Byte());
    c.Text("Name", r.Name, f);
    c.Text("Nationality", r.Nationality, f);
    c.Text("Text1", r.Text1, f);
    // The byte, long, six bytes and long between Text1 and Listed, 15 bytes in all.
    f.Skip(1 + 4 + 6 + 4);
    c.Eq("Listed", r.Listed, f.Long());
    f.Skip(3);
    c.Text("Text2", r.Text2, f);
    c.Text("Text3", r.Text3, f);
    c.Text("Text4", r.Text4, f);
    f.Skip(2);
    c.Eq("PairCount", r.PairCount, f.Long());
    // The pair arrays start at index 0, unlike the cup entries and federation cup lists, which
    // start at 1.
    for (int32_t j = 0; j < r.PairCount; ++j) {
        c.Eq("PairFirst", r.PairFirst[size_t(j)], f.Byte());
        c.Eq("PairSecond", r.PairSecond[size_t(j)], f.Byte());
    }
    return c.First;
}

// The 53 fixed bytes are six length words (24), four longs (16) and 13 single bytes. Record 1 with
// its 11 pairs comes to 75 plus the lengths of its six texts.
int64_t CountryFormula(int32_t slot)
{
    const auto& r = data::Countries[size_t(slot)];
    return 53 + r.Name.Length + r.Nationality.Length + r.Text1.Length + r.Text2.Length + r.Text3.Length +
           r.Text4.Length + 2 * r.PairCount;
}

// --- Division.bin --------------------------------------------------------
void DivisionRecord(Bytes& b, Values& v, int32_t k)
{
    b.Text(v.Text());
    for (int i = 0; i < 4; ++i)
        b.Byte(v.Byte());
    b.Byte(uint8_t(k));  // CountryId
    for (int i = 0; i < 106; ++i)
        b.Byte(v.Byte());
    b.Long(v.Long()).Long(v.Long()).Long(v.Long());
    for (int i = 0; i < 8; ++i)
        b.Byte(v.Byte());
    b.Long(v.Long()).Long(v.Long()).Long(v.Long()).Byte(v.Byte()).Byte(v.Byte());
    b.Long(v.Long()).Long(v.Long()).Byte(v.Byte()).Byte(v.Byte()).Byte(v.Byte());
}

std::string DivisionCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::Divisions[size_t(slot)];
    Comparison c;
    c.Text("Name", r.Name, f);
    f.Skip(4);
    c.Eq("CountryId", r.CountryId, f.Byte());
    // The 151 bytes left after CountryId, grouped as DivisionRecord writes them. Skipping them
    // puts the cursor at the start of the next record.
    f.Skip(106 + 12 + 8 + 12 + 2 + 8 + 3);
    return c.First;
}

// 160 is the name's length word (4), four bytes, CountryId and the 151 bytes that follow it.
int64_t DivisionFormula(int32_t slot)
{
    return 160 + data::Divisions[size_t(slot)].Name.Length;
}

// --- Cups.bin ------------------------------------------------------------
void CupRecord(Bytes& b, Values& v, int32_t k)
{
    b.Byte(uint8_t(k)).Text(v.Text());
    // Record 1 has the full 200 entries; record 2 has 2, record 3 has 3 and record 4 none.
    uint8_t entries = k == 1 ? 200 : uint8_t(k % 4);
    b.Byte(entries);
    for (int j = 0; j < entries; ++j) {
        b.Text(v.Text()).Long(v.Long());
        for (int i = 0; i < 16; ++i)
            b.Byte(v.Byte());
    }
    TailRecord<12>(b, v, ItemsOf(k));
}

std::string CupCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::Cups[size_t(slot)];
    Comparison c;
    c.Eq("CountryId", r.CountryId, f.Byte());
    c.Text("Name", r.Name, f);
    c.Eq("EntryCount", r.EntryCount, f.Byte());
    // Entries are numbered from 1, so slot 0 is left out and EntryCount itself is a valid index.
    for (int32_t j = 1; j <= r.EntryCount; ++j) {
        c.Text("Entries.Text1", r.Entries[size_t(j)].Text1, f);
        c.Eq("Entries.Long1", r.Entries[size_t(j)].Long1, f.Long());
        f.Skip(16);
    }
    TailCompare(c, r.Tail, f);
    return c.First;
}

// An entry takes 24 bytes besides its text: length word, long and 16 bytes. The 68 are CountryId,
// the name's length word, EntryCount and the 62 fixed bytes of the tail. Record 1, with 200
// entries and 100 items, comes to 68 + 4800 + 1300 = 6168 plus its text lengths.
int64_t CupFormula(int32_t slot)
{
    const auto& r = data::Cups[size_t(slot)];
    int64_t entries = 0;
    for (int32_t j = 1; j <= r.EntryCount; ++j)
        entries += 24 + r.Entries[size_t(j)].Text1.Length;
    return 68 + r.Name.Length + entries + 13 * r.Tail.ItemCount;
}

// --- Shields.bin ---------------------------------------------------------
void ShieldRecord(Bytes& b, Values& v, int32_t k)
{
    b.Long(v.Long()).Long(v.Long()).Long(v.Long()).Byte(uint8_t(k)).Text(v.Text()).Byte(v.Byte());
    TailRecord<12>(b, v, ItemsOf(k));
}

std::string ShieldCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::Shields[size_t(slot)];
    Comparison c;
    // Three longs come first, which is why the name's length word lies at offset 13 in the Formats
    // entry: 12 bytes and CountryId.
    f.Skip(12);
    c.Eq("CountryId", r.CountryId, f.Byte());
    c.Text("Name", r.Name, f);
    f.Skip(1);
    TailCompare(c, r.Tail, f);
    return c.First;
}

// 80 is three longs (12), CountryId, the name's length word (4), one byte and the tail's 62.
int64_t ShieldFormula(int32_t slot)
{
    const auto& r = data::Shields[size_t(slot)];
    return 80 + r.Name.Length + 13 * r.Tail.ItemCount;
}

// --- Playoffs.bin --------------------------------------------------------
void PlayoffRecord(Bytes& b, Values& v, int32_t k)
{
    // Here CountryId is the second byte, not the first, and four single bytes precede the name.
    b.Byte(v.Byte()).Byte(uint8_t(k)).Byte(v.Byte()).Byte(v.Byte()).Text(v.Text()).Byte(v.Byte());
    TailRecord<12>(b, v, ItemsOf(k));
}

std::string PlayoffCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::Playoffs[size_t(slot)];
    Comparison c;
    f.Skip(1);
    c.Eq("CountryId", r.CountryId, f.Byte());
    f.Skip(2);
    c.Text("Name", r.Name, f);
    f.Skip(1);
    TailCompare(c, r.Tail, f);
    return c.First;
}

// 71 is four bytes, the name's length word (4), one byte and the tail's 62.
int64_t PlayoffFormula(int32_t slot)
{
    const auto& r = data::Playoffs[size_t(slot)];
    return 71 + r.Name.Length + 13 * r.Tail.ItemCount;
}

// --- FedCups.bin ---------------------------------------------------------
// Record 1 has three full lists, record 2 negative counts, record 3 empty ones.
int32_t ListCountOf(int32_t k, int list)
{
    // Record 2 gets the counts -1, INT32_MIN and -3. From record 4 on the remainder keeps counts
    // within 0 to 150: record 4 has 29, 30 and 31.
    switch (k) {
    case 1: return 150;
    case 2: return list == 2 ? INT32_MIN : -list;
    case 3: return 0;
    default: return (k * 7 + list) % 151;
    }
}

void FedCupRecord(Bytes& b, Values& v, int32_t k)
{
    b.Byte(v.Byte()).Text(v.Text()).Integer(v.Integer());
    for (int list = 1; list <= 3; ++list) {
        int32_t count = ListCountOf(k, list);
        b.Long(count);
        // A negative count is written as it stands and no bytes follow it, as the loop does not
        // run.
        for (int32_t i = 0; i < count; ++i)
            b.Byte(v.Byte());
    }
    TailRecord<10>(b, v, ItemsOf(k));
}

std::string FedCupCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::FedCups[size_t(slot)];
    Comparison c;
    f.Skip(1);
    c.Text("Name", r.Name, f);
    c.Eq("Integer1", r.Integer1, f.Integer());
    // The lists start at index 1. For a negative count only the count is compared and no byte is
    // read, just as the writer put none there.
    auto list = [&](const char* name, int32_t count, const auto& bytes) {
        c.Eq(name, count, f.Long());
        for (int32_t i = 1; i <= count; ++i)
            c.Eq(name, bytes[size_t(i)], f.Byte());
    };
    list("List1", r.List1Count, r.List1);
    list("List2", r.List2Count, r.List2);
    list("List3", r.List3Count, r.List3);
    TailCompare(c, r.Tail, f);
    return c.First;
}

// Negative counts must add nothing, hence the clamp to 0. Record 2 therefore comes to 73 + 2 * 13
// = 99 plus the name's length, and record 1 to 73 + 450 + 1300 = 1823 plus it. Of the 73, the tail
// takes 54.
int64_t FedCupFormula(int32_t slot)
{
    const auto& r = data::FedCups[size_t(slot)];
    auto bytes = [](int32_t count) { return int64_t(std::max(count, 0)); };
    return 73 + r.Name.Length + bytes(r.List1Count) + bytes(r.List2Count) + bytes(r.List3Count) + 13 * r.Tail.ItemCount;
}

// --- Clubs.bin -----------------------------------------------------------
void ClubRecord(Bytes& b, Values& v, int32_t)
{
    // The record number is not needed, but the parameter has to stay for the function to fit
    // Format::Record.
    b.Text(v.Text()).Text(v.Text()).Long(v.Long()).Byte(v.Byte()).Byte(v.Byte()).Long(v.Long());
    b.Long(v.Long()).Integer(v.Integer()).Byte(v.Byte());  // DivisionIndex, Integer1, Byte3
    b.Raw({v.Byte(), 0});                                  // Letter and its terminator
    b.Text(v.Text()).Byte(v.Byte()).Byte(v.Byte());
    for (int i = 0; i < 25; ++i)
        b.Byte(v.Byte());
}

std::string ClubCompare(int32_t slot, Cursor& f)
{
    const auto& r = data::Clubs[size_t(slot)];
    Comparison c;
    c.Text("Name", r.Name, f);
    c.Text("Text1", r.Text1, f);
    f.Skip(4 + 1 + 1 + 4);
    c.Eq("DivisionIndex", r.DivisionIndex, f.Long());
    f.Skip(2 + 1);
    // Both bytes are compared, the letter and the zero after it.
    c.Eq("Letter", r.Letter, f.Raw(2));
    c.Text("Text2", r.Text2, f);
    f.Skip(2 + 25);
    return c.First;
}

// 58 is three length words (12), three longs (12), one integer (2), the two bytes of Letter and 30
// single bytes.
int64_t ClubFormula(int32_t slot)
{
    const auto& r = data::Clubs[size_t(slot)];
    return 58 + r.Name.Length + r.Text1.Length + r.Text2.Length;
}

// --- Players.bin ---------------------------------------------------------
void PlayerRecord(Bytes& b, Values& v, int32_t k)
{
    b.Byte(v.Byte()).Long(v.Long()).Raw({v.Byte(), 0});
    // Record 2 has a surname of 255 bytes, the longest the limits tests allow, which makes that
    // record 301 bytes long.
    b.Text(v.Text(k == 2 ? 255 : v.Length()));
    for (int i = 0; i < 25; ++i)  // Age to Byte4
        b.Byte(v.Byte());
    for (int i = 0; i < 4; ++i)
        b.Integer(v.Integer());
    b.Byte(v.Byte()).Byte(v.Byte());
}

// Compares every field of the record and skips none, unlike the other compare functions.
std::string PlayerCompare(int32_t slot, Cursor& f)
{
    using data::Player;
    const auto& r = data::Players[size_t(slot)];
    Comparison c;
    c.Eq("Byte1", r.Byte1, f.Byte());
    c.Eq("ClubIndex", r.ClubIndex, f.Long());
    c.Eq("Initial", r.Initial, f.Raw(2));
    c.Text("Surname", r.Surname, f);
    // The order must be that of the file, because the loop below reads one byte for each entry. A
    // mismatch is reported by position: "single byte 3 after Surname" is Temperament.
    static constexpr uint8_t Player::*SingleBytes[] = {&Player::Age,
                                                       &Player::Byte2,
                                                       &Player::Temperament,
                                                       &Player::NationalityIndex,
                                                       &Player::RaceIndex,
                                                       &Player::HairColourIndex,
                                                       &Player::ChinIndex,
                                                       &Player::EyesIndex,
                                                       &Player::HairStyleIndex,
                                                       &Player::MouthIndex,
                                                       &Player::NoseIndex,
                                                       &Player::BeardIndex,
                                                       &Player::BackgroundIndex,
                                                       &Player::Byte3,
                                                       &Player::Handling,
                                                       &Player::Tackling,
                                                       &Player::Passing,
                                                       &Player::Shooting,
                                                       &Player::Pace,
                                                       &Player::Position,
                                                       &Player::PreferredFoot,
                                                       &Player::Heading,
                                                       &Player::Strength,
                                                       &Player::Flair,
                                                       &Player::Byte4};
    for (size_t i = 0; i < std::size(SingleBytes); ++i)
        c.Eq("single byte " + std::to_string(i + 1) + " after Surname", r.*SingleBytes[i], f.Byte());
    c.Eq("Integer1", r.Integer1, f.Integer());
    c.Eq("Integer2", r.Integer2, f.Integer());
    c.Eq("Integer3", r.Integer3, f.Integer());
    c.Eq("Integer4", r.Integer4, f.Integer());
    c.Eq("Byte5", r.Byte5, f.Byte());
    c.Eq("Byte6", r.Byte6, f.Byte());
    return c.First;
}

// 46 is Byte1, ClubIndex (4), Initial (2), the length word (4), 25 bytes, four integers (8) and
// two bytes.
int64_t PlayerFormula(int32_t slot)
{
    return 46 + data::Players[size_t(slot)].Surname.Length;
}

// Gives the program's own size for a loaded record, to be held against the formula here; the
// table's element type selects the RecordSize that is called.
template <class R>
int64_t SizeIn(const std::vector<R>& table, int32_t slot)
{
    return data::RecordSize(table[size_t(slot)]);
}

}  // namespace

// The lambdas capture nothing, which lets them convert to the plain function pointers in Format.
// They look up the global counts and tables at each call, so they see the state after the latest
// load.
const std::vector<Format>& Formats()
{
    using namespace data;
    // Built on the first call and kept until the program ends, so references to its elements stay
    // valid. Country must remain the first entry, as WritableFormats drops that one.
    static const std::vector<Format> formats = {
        {CountryFileName, CountryCapacity, 1, CountryRecord, LoadCountries, nullptr, [] { return CountryCount; },
         [](int32_t s) { return SizeIn(Countries, s); }, CountryFormula, CountryCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Countries[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return Countries[size_t(s)].Name; }},
        {DivisionFileName, DivisionCapacity, 0, DivisionRecord, LoadDivisions, SaveDivisions,
         [] { return DivisionCount; }, [](int32_t s) { return SizeIn(Divisions, s); }, DivisionFormula, DivisionCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Divisions[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return Divisions[size_t(s)].Name; }},
        {FedCupFileName, FedCupCapacity, 1, FedCupRecord, LoadFedCups, SaveFedCups, [] { return FedCupCount; },
         [](int32_t s) { return SizeIn(FedCups, s); }, FedCupFormula, FedCupCompare,
         [](int32_t s, const std::string& n) { SetCountedString(FedCups[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return FedCups[size_t(s)].Name; }},
        {CupFileName, CupCapacity, 1, CupRecord, LoadCups, SaveCups, [] { return CupCount; },
         [](int32_t s) { return SizeIn(Cups, s); }, CupFormula, CupCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Cups[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return Cups[size_t(s)].Name; }},
        {ShieldFileName, ShieldCapacity, 13, ShieldRecord, LoadShields, SaveShields, [] { return ShieldCount; },
         [](int32_t s) { return SizeIn(Shields, s); }, ShieldFormula, ShieldCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Shields[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return Shields[size_t(s)].Name; }},
        {PlayoffFileName, PlayoffCapacity, 4, PlayoffRecord, LoadPlayoffs, SavePlayoffs, [] { return PlayoffCount; },
         [](int32_t s) { return SizeIn(Playoffs, s); }, PlayoffFormula, PlayoffCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Playoffs[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return Playoffs[size_t(s)].Name; }},
        {ClubFileName, ClubCapacity, 0, ClubRecord, LoadClubs, SaveClubs, [] { return ClubCount; },
         [](int32_t s) { return SizeIn(Clubs, s); }, ClubFormula, ClubCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Clubs[size_t(s)].Name, n); },
         [](int32_t s) -> const CountedString& { return Clubs[size_t(s)].Name; }},
        {PlayerFileName, PlayerCapacity, 7, PlayerRecord, LoadPlayers, SavePlayers, [] { return PlayerCount; },
         [](int32_t s) { return SizeIn(Players, s); }, PlayerFormula, PlayerCompare,
         [](int32_t s, const std::string& n) { SetCountedString(Players[size_t(s)].Surname, n); },
         [](int32_t s) -> const CountedString& { return Players[size_t(s)].Surname; }},
    };
    return formats;
}

const std::vector<Format>& WritableFormats()
{
    // Leaves out the first entry by position, not by testing for a null Save.
    static const std::vector<Format> formats(Formats().begin() + 1, Formats().end());
    return formats;
}

// GoogleTest finds this overload by argument-dependent lookup and prints the file name instead of
// the struct's raw bytes.
void PrintTo(const Format& format, std::ostream* out)
{
    *out << format.File;
}

std::string FormatName(const testing::TestParamInfo<Format>& info)
{
    // GoogleTest allows no dot in the name of a parameterised case, so the extension is cut off. A
    // name without a dot is returned whole.
    std::string name = info.param.File;
    return name.substr(0, name.find('.'));
}

// Returns a reference into the static table, valid for the rest of the run. An unknown name
// throws, with that name as the message.
const Format& FormatOf(const std::string& file)
{
    for (const auto& format : Formats())
        if (file == format.File)
            return format;
    throw std::invalid_argument(file);
}

ByteVector BuildFile(const Format& format, int32_t count)
{
    Bytes b;
    // One source of values serves the whole file, so its sequence runs on from record to record.
    Values v;
    b.Long(count);
    // A count of 0 gives a file of just the four count bytes.
    for (int32_t k = 1; k <= count; ++k)
        format.Record(b, v, k);
    return b.Data;
}

}  // namespace test
