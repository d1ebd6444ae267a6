/*
 * Loads a data file, writes the resulting table back, loads that output and compares the two,
 * reporting a broken expectation as text. CheckRoundTrip picks the table for a file kind through
 * WithTable and hands it to Run, which compares with Dump and Write and passes refusals to
 * CheckLocated. The tables are shared state that a load fills, so DumpTable, WriteTable and
 * FindCountFields work on whatever was loaded last and need a load before them.
 */
#include "harness/round_trip.h"

#include "harness/table_access.h"

#include "data/shared_values.h"

#include <climits>
#include <exception>

namespace reliability {
namespace {

// Records are numbered from 1, so Rows[0] is never dumped and record i lands at index i - 1 of the
// result. A count of zero or less gives an empty list.
template <class R>
std::vector<std::string> Dump(const TableAccess<R>& t)
{
    std::vector<std::string> records;
    for (int32_t i = 1; i <= t.Count; ++i) {
        RecordDump dump;
        Fields(dump, t.Rows[size_t(i)]);
        records.push_back(std::move(dump.Dumped));
    }
    return records;
}

// Names the first field of record i that differs from its earlier dump.
template <class R>
std::string FirstDifference(const TableAccess<R>& t, int32_t i, const std::string& before)
{
    std::vector<std::pair<size_t, std::string>> index;
    RecordDump dump;
    dump.Index = &index;
    Fields(dump, t.Rows[size_t(i)]);
    const std::string& now = dump.Dumped;
    size_t at = 0;
    while (at < now.size() && at < before.size() && now[at] == before[at])
        ++at;
    std::string field = "(past the last field)";
    // The last field starting at or before the differing position wins. With starts 0, 5 and 9 and
    // a difference at 7, the field starting at 5 is named. This needs the index in ascending order
    // of start.
    for (const auto& [start, name] : index)
        if (start <= at)
            field = name;
    return "record " + std::to_string(i) + ", field " + field;
}

// The batch must end up holding one file under the table's own name. Otherwise the
// std::logic_error becomes a violation in Run, while WriteTable lets it through to its caller.
template <class R>
Bytes Write(const TableAccess<R>& t)
{
    data::SaveBatch batch;
    t.Save(batch);
    if (batch.Files.size() != 1 || batch.Files[0].Name != t.Info.FileName)
        throw std::logic_error(std::string("the writer of ") + t.Info.FileName + " did not add exactly its file");
    return std::move(batch.Files[0].Bytes);
}

template <class R>
RoundTripResult Run(const TableAccess<R>& t, const Bytes& bytes, LoadObserver* observer)
{
    const std::string path = data::DataPath + t.Info.FileName;
    const std::string file = t.Info.FileName;
    RoundTripResult result;
    // This stands outside the try blocks, so a scratch file that cannot be written throws to the
    // caller and is not blamed on the reader.
    WriteBytes(path, bytes);
    // Tells the observer of the first load's end, however it ends.
    struct Observed {
        LoadObserver* Observer;
        explicit Observed(LoadObserver* o) : Observer(o)
        {
            if (Observer)
                Observer->Before();
        }
        ~Observed()
        {
            if (Observer)
                Observer->After();
        }
    };
    try {
        // Lives only inside the try block, so After has already run when a handler starts, and the
        // checks below stay outside the observed span.
        Observed observed(observer);
        t.Load();
    } catch (const data::DataFileError& error) {
        result.Refusal = error;
        result.Violation = CheckLocated(error, t.Info, bytes.size());
        // A refused load must leave the table empty. This is looked at only when the location was
        // in order, so the earlier violation is not overwritten.
        if (result.Violation.empty() && t.Count != 0)
            result.Violation = "a refused " + file + " left a count of " + std::to_string(t.Count);
        return result;
    } catch (const std::exception& error) {
        result.Violation = "reading " + file + " threw something other than a refusal: " + error.what();
        return result;
    }
    result.Accepted = true;
    result.Count = t.Count;
    // The bound has to hold before Dump uses Count to index Rows. A negative count is a violation
    // only for buffered files; for the others it passes, and the loops over records then run zero
    // times.
    if (t.Count > t.Info.Capacity || (t.Info.Buffered && t.Count < 0)) {
        result.Violation = file + " was accepted with a count of " + std::to_string(t.Count);
        return result;
    }

    try {
        // Dumped to strings because the second load overwrites the same rows, leaving nothing else
        // to compare with.
        const std::vector<std::string> before = Dump(t);
        result.Saved = Write(t);
        WriteBytes(path, result.Saved);
        try {
            t.Load();
        } catch (const data::DataFileError& error) {
            result.Violation = "the reader refuses what its writer made of " + file + ": " + error.what();
            return result;
        }
        // Equal counts also make before and after the same length, which the indexing in the loop
        // below depends on.
        if (t.Count != result.Count) {
            result.Violation = "the count of " + file + " was " + std::to_string(result.Count) + " and came back as " +
                               std::to_string(t.Count);
            return result;
        }
        const std::vector<std::string> after = Dump(t);
        for (int32_t i = 1; i <= t.Count; ++i) {
            if (after[size_t(i - 1)] != before[size_t(i - 1)]) {
                result.Violation = file + " does not come back the same after a save and a load: " +
                                   FirstDifference(t, i, before[size_t(i - 1)]);
                return result;
            }
        }
        // Written from the reloaded table, so a difference here shows up even when all record
        // dumps agree.
        const Bytes again = Write(t);
        if (again != result.Saved) {
            size_t at = 0;
            while (at < again.size() && at < result.Saved.size() && again[at] == result.Saved[at])
                ++at;
            result.Violation = "writing " + file + " twice gives different bytes from byte offset " +
                               std::to_string(at) + " (" + std::to_string(result.Saved.size()) + " and " +
                               std::to_string(again.size()) + " bytes)";
        }
    } catch (const std::exception& error) {
        // Accepted stays true here, since the first load succeeded; callers have to look at
        // Violation as well.
        result.Violation = "the round trip of " + file + " threw: " + error.what();
    }
    return result;
}

}  // namespace

RoundTripResult CheckRoundTrip(DataFileKind kind, const Bytes& bytes, LoadObserver* observer)
{
    return WithTable(kind, [&](const auto& t) { return Run(t, bytes, observer); });
}

// Collects every problem, joined by semicolons, instead of stopping at the first. An empty result
// means that all checks passed.
std::string CheckLocated(const data::DataFileError& e, const DataFileInfo& info, size_t fileSize)
{
    using Kind = data::DataFileError::Kind;
    const std::string what = e.what();
    std::string problems;
    auto problem = [&](const std::string& text) { problems += (problems.empty() ? "" : "; ") + text; };

    if (e.File != info.FileName)
        problem("it names the file \"" + e.File + "\"");
    if (e.What == Kind::ReadFailed)
        problem("it reports a failed read");
    if (e.Record < 0 || e.Record > info.Capacity)
        problem("it names record " + std::to_string(e.Record));
    if (e.Field.empty())
        problem("it names no field");
    if (e.Record == 0 && e.Field != "count")
        problem("record 0 is the count, but it names the field " + e.Field);
    // An offset equal to the file size is allowed, because a read can fail right at the end. For a
    // file of 10 bytes, 10 passes and 11 does not.
    if (e.Offset < 0 || e.Offset > int64_t(fileSize))
        problem("its byte offset " + std::to_string(e.Offset) + " lies outside the file of " +
                std::to_string(fileSize) + " bytes");
    if (e.What == Kind::OutOfRange && e.Value >= e.Min && e.Value <= e.Max)
        problem("the value " + std::to_string(e.Value) + " lies inside its range");
    if (e.What == Kind::EndOfFile && !info.Buffered)
        problem("a short unbuffered file is read as zeros, not refused");
    if (e.What == Kind::EndOfFile && e.Offset != int64_t(fileSize))
        problem("the file ends at " + std::to_string(fileSize) + ", not at " + std::to_string(e.Offset));
    // The text expected in the message, such as "record 3, field X", or "record count" when the
    // record is 0.
    const std::string where =
        e.Record == 0 ? std::string("record count") : "record " + std::to_string(e.Record) + ", field " + e.Field;
    if (what.find("\"" + std::string(info.FileName) + "\"") == std::string::npos ||
        what.find(where) == std::string::npos)
        problem("its message \"" + what + "\" does not say \"" + where + "\"");
    if (what.find("offset " + std::to_string(e.Offset)) == std::string::npos)
        problem("its message \"" + what + "\" does not give the byte offset");
    return problems.empty() ? problems
                            : "the refusal of " + std::string(info.FileName) + " is not located: " + problems;
}

std::vector<std::string> DumpTable(DataFileKind kind)
{
    return WithTable(kind, [](const auto& t) { return Dump(t); });
}

Bytes WriteTable(DataFileKind kind)
{
    return WithTable(kind, [](const auto& t) { return Write(t); });
}

std::vector<CountField> FindCountFields(DataFileKind kind)
{
    return WithTable(kind, [](const auto& t) {
        // The table's own count takes the first 4 bytes. Its lower limit follows the rule in Run:
        // 0 for buffered files, no limit for the others.
        std::vector<CountField> fields{{0, 4, t.Info.Buffered ? 0 : INT32_MIN, t.Info.Capacity, 0, "count"}};
        int64_t offset = 4;
        for (int32_t i = 1; i <= t.Count; ++i) {
            CountFieldFinder finder(fields, offset, i, t.Info.MaxTextLength);
            Fields(finder, t.Rows[size_t(i)]);
            // Each record starts where the finder stopped in the one before, so records must be
            // visited in order and none skipped.
            offset = finder.Offset;
        }
        return fields;
    });
}

}  // namespace reliability
