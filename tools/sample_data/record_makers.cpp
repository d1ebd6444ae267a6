/*
 * Fills one record per call with random values in bounded ranges, while the caller supplies the
 * identity, names and links to other records. The competition makers for cups, shields, play-offs
 * and federation cups finish with the shared FillTail. Lists of variable length are written only
 * up to their count, and elements beyond it keep what they held. Values are drawn in the order of
 * the statements, so moving, adding or removing a draw changes what later fields and records
 * receive.
 */
#include "sample_data/record_makers.h"

#include "sample_data/names.h"

#include <algorithm>

namespace sample_data {
namespace {

// N is deduced from the array, so the whole of it is filled, element 0 included, unlike the lists
// counted from 1 elsewhere.
template <size_t N>
void FillBytes(SampleRandom& rng, std::array<uint8_t, N>& bytes, int lo, int hi)
{
    for (size_t i = 0; i < N; ++i)
        bytes[i] = rng.Byte(lo, hi);
}

// N is the number of longs this kind of competition carries. Counting starts at 1, so TailLongs
// needs N + 1 elements and element 0 is left alone.
template <int32_t N>
void FillTail(SampleRandom& rng, data::CompetitionTail<N>& tail, int itemCount)
{
    for (int32_t i = 1; i <= N; ++i)
        tail.TailLongs[size_t(i)] = rng.Range(0, 250000);
    for (int32_t i = 1; i <= 5; ++i)
        tail.TailBytes[size_t(i)] = rng.Byte(0, 40);
    tail.TailLongA = rng.Range(0, 5000000);
    tail.TailLongB = rng.Chance(10) ? -1 : rng.Range(0, 5000000);
    // Clamped before it is narrowed to a byte: 300 would otherwise wrap to 44, and -1 to 255. The
    // loop below relies on the count staying within MaxItems.
    tail.ItemCount = uint8_t(std::clamp(itemCount, 0, int(data::MaxItems)));
    for (int32_t k = 1; k <= tail.ItemCount; ++k)
        FillBytes(rng, tail.Items[size_t(k)].Members, 0, 99);
}

}  // namespace

// Takes id as given, so keeping ids distinct is up to the caller. The nationality is also used for
// the federation's name, and the three-letter code is derived from the country's name.
void FillCountry(SampleRandom& rng, data::Country& c, uint8_t id, const std::string& name,
                 const std::string& nationality, bool listed)
{
    c.Id = id;
    data::SetCountedString(c.Name, name);
    data::SetCountedString(c.Nationality, nationality);
    data::SetCountedString(c.Text1, CountryCode(name));
    c.Byte1 = rng.Byte(0, 9);
    c.Long1 = rng.Range(200000, 90000000);  // reads like a population
    // The loop goes through pointers to write the fields themselves; their order in the list is
    // the order of the draws.
    for (uint8_t* b : {&c.Byte2, &c.Byte3, &c.Byte4, &c.Byte5, &c.Byte6, &c.Byte7})
        *b = rng.Byte(0, 20);
    c.Long2 = rng.Range(0, 100000);
    c.Listed = listed ? 1 : 0;
    c.Byte8 = rng.Byte(0, 3);
    c.Byte9 = rng.Byte(0, 3);
    c.Byte10 = rng.Byte(0, 3);
    data::SetCountedString(c.Text2, PlaceName(rng));
    data::SetCountedString(c.Text3, nationality + " Football Federation");
    data::SetCountedString(c.Text4, "National Stadium " + PlaceName(rng));
    c.Byte11 = rng.Byte(0, 12);
    c.Byte12 = rng.Byte(0, 12);
    // May be 0, which leaves both pair arrays untouched. These arrays count from 0, and the same
    // index in each makes one pair.
    c.PairCount = rng.Range(0, data::MaxPairs);
    for (int32_t j = 0; j < c.PairCount; ++j) {
        c.PairFirst[size_t(j)] = rng.Byte(1, 200);
        c.PairSecond[size_t(j)] = rng.Byte(0, 99);
    }
}

void FillDivision(SampleRandom& rng, data::Division& d, uint8_t countryId, const std::string& name)
{
    // Names over 25 characters are cut here even if the caller did not check them.
    data::SetCountedString(d.Name, Fit(name, MaxCompetitionName));
    d.Byte1 = rng.Byte(1, 4);   // reads like the division's level
    d.Byte2 = rng.Byte(8, 24);  // and its number of teams
    d.Byte3 = rng.Byte(0, 4);
    d.Byte4 = rng.Byte(0, 4);
    d.CountryId = countryId;
    FillBytes(rng, d.ByteTable, 0, 255);
    for (int32_t* v : {&d.Long1, &d.Long2, &d.Long3, &d.Long4, &d.Long5, &d.Long6, &d.Long7, &d.Long8})
        *v = rng.Range(0, 2000000);
    for (uint8_t* b : {&d.Byte5, &d.Byte6, &d.Byte7, &d.Byte8, &d.Byte9, &d.Byte10, &d.Byte11, &d.Byte12, &d.Byte13,
                       &d.Byte14, &d.Byte15, &d.Byte16, &d.Byte17})
        *b = rng.Byte(0, 30);
}

// divisionIndex is the division's slot less one. The one town goes into the short name, full name,
// letter and ground, so they agree with each other.
void FillClub(SampleRandom& rng, data::Club& c, int32_t divisionIndex, const std::string& town)
{
    data::SetCountedString(c.Name, ClubName(rng, town));
    data::SetCountedString(c.Text1, ClubFullName(rng, town));
    c.Long1 = rng.Range(3000, 95000);  // reads like a ground capacity
    c.Byte1 = rng.Byte(0, 20);
    c.Byte2 = rng.Byte(0, 20);
    // Can be negative, so the samples include clubs in debt.
    c.Long2 = rng.Range(-2000000, 40000000);  // and a bank balance
    c.DivisionIndex = divisionIndex;
    c.Integer1 = int16_t(rng.Range(1870, 1999));  // and the year of founding
    c.Byte3 = rng.Byte(0, 9);
    // An empty town has no first letter to take, hence the 'X'.
    c.Letter = FixedLetter(town.empty() ? 'X' : town[0]);
    data::SetCountedString(c.Text2, GroundName(rng, town));
    c.Byte4 = rng.Byte(0, 15);
    c.Byte5 = rng.Byte(0, 15);
    FillBytes(rng, c.Block1, 0, 99);
    FillBytes(rng, c.Block2, 0, 99);
    FillBytes(rng, c.Block3, 0, 99);
}

void FillCup(SampleRandom& rng, data::Cup& cup, uint8_t countryId, const std::string& name,
             const std::vector<std::string>& entryTexts, int itemCount)
{
    cup.CountryId = countryId;
    data::SetCountedString(cup.Name, Fit(name, MaxCompetitionName));
    // The limit is applied before narrowing to a byte. Texts beyond MaxCupEntries are ignored, and
    // an empty list gives a cup without entries.
    cup.EntryCount = uint8_t(std::min<size_t>(entryTexts.size(), data::MaxCupEntries));
    for (int32_t j = 1; j <= cup.EntryCount; ++j) {
        auto& e = cup.Entries[size_t(j)];
        // Entries count from 1 and the texts from 0, so entry 1 takes entryTexts[0].
        data::SetCountedString(e.Text1, entryTexts[size_t(j - 1)]);
        e.Long1 = rng.Range(0, 1000);
        FillBytes(rng, e.Block1, 0, 9);
        FillBytes(rng, e.Block2, 0, 9);
    }
    FillTail(rng, cup.Tail, itemCount);
}

void FillShield(SampleRandom& rng, data::Shield& s, uint8_t countryId, const std::string& name, int itemCount)
{
    s.Long1 = rng.Range(0, 100000);
    s.Long2 = rng.Range(0, 100000);
    // Some shields get -1 in place of an amount, so both cases occur in the samples.
    s.Long3 = rng.Chance(20) ? -1 : rng.Range(0, 100000);
    s.CountryId = countryId;
    data::SetCountedString(s.Name, Fit(name, MaxCompetitionName));
    s.Byte1 = rng.Byte(0, 9);
    FillTail(rng, s.Tail, itemCount);
}

void FillPlayoff(SampleRandom& rng, data::Playoff& p, uint8_t countryId, const std::string& name, int itemCount)
{
    p.Byte1 = rng.Byte(0, 9);
    p.CountryId = countryId;
    p.Byte2 = rng.Byte(2, 8);
    p.Byte3 = rng.Byte(0, 3);
    data::SetCountedString(p.Name, Fit(name, MaxCompetitionName));
    p.Byte4 = rng.Byte(0, 9);
    FillTail(rng, p.Tail, itemCount);
}

void FillFedCup(SampleRandom& rng, data::FedCup& f, const std::string& name, int listBytes, int itemCount)
{
    // A negative listBytes gives empty lists, and one above the capacity gives full ones.
    int count = std::clamp(listBytes, 0, int(data::MaxFedCupListBytes));
    f.Byte1 = rng.Byte(0, 9);
    data::SetCountedString(f.Name, Fit(name, MaxCompetitionName));
    f.Integer1 = int16_t(rng.Range(0, 32767));
    // Each pair holds pointers to a count and its list, so the assignments reach the record. The
    // three lists must share one type for the braces to form a single list, and all get the same
    // count.
    for (auto [listCount, list] :
         {std::pair{&f.List1Count, &f.List1}, std::pair{&f.List2Count, &f.List2}, std::pair{&f.List3Count, &f.List3}}) {
        *listCount = count;
        // Bytes go into elements 1 to count, so each list needs one element more than its largest
        // count.
        for (int i = 1; i <= count; ++i)
            (*list)[size_t(i)] = rng.Byte(0, 199);
    }
    FillTail(rng, f.Tail, itemCount);
}

}  // namespace sample_data
