// e2e-data: what the data layer makes of a Data folder, for the end-to-end
// suite, which drives the real program and then compares its files with
// these.
//
//   e2e-data describe <folder>
//       The tables as JSON, texts as hex of their bytes: what the flows need
//       to find their way through the tree and to choose a player.
//   e2e-data edit <from> <to> <kind>:<slot>:<field>=<value>...
//       Loads <from>, applies the edits (kind: club, player, division, ...;
//       slot 1-based; value decimal, or hex for a text) and saves the seven
//       writable files into <to>, with a copy of "Country.bin": the folder
//       the program should leave behind after the same edits.
//   e2e-data diff <expected> <actual>
//       The fields in which two Data folders differ, one line each; exit 1
//       when they differ, 2 when a folder cannot be read.
#include "field_list.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using e2e::Field;

// Calls fn(kind, file name, table, count) for each of the eight tables.
template <class Fn>
void ForEachTable(Fn&& fn)
{
    using namespace data;
    fn("country", CountryFileName, Countries, CountryCount);
    fn("division", DivisionFileName, Divisions, DivisionCount);
    fn("fedcup", FedCupFileName, FedCups, FedCupCount);
    fn("cup", CupFileName, Cups, CupCount);
    fn("shield", ShieldFileName, Shields, ShieldCount);
    fn("playoff", PlayoffFileName, Playoffs, PlayoffCount);
    fn("club", ClubFileName, Clubs, ClubCount);
    fn("player", PlayerFileName, Players, PlayerCount);
}

void Load(const std::string& folder)
{
    data::ResetTables();
    data::DataPath = (std::filesystem::path(folder) / "").string();
    data::LoadDataFiles();
}

template <class R>
std::vector<Field> FieldsOf(R& record)
{
    e2e::FieldLister lister;
    Fields(lister, record);
    return lister.Fields;
}

std::string Json(const std::string& s)
{
    return "\"" + s + "\"";  // names and hex only: nothing to escape
}

void Describe()
{
    std::printf("{");
    bool firstTable = true;
    ForEachTable([&](const char* kind, const char* file, auto& table, int32_t count) {
        std::printf("%s\n%s: {\"file\": %s, \"records\": [", firstTable ? "" : ",", Json(kind).c_str(),
                    Json(file).c_str());
        firstTable = false;
        for (int32_t i = 1; i <= count; ++i) {
            std::printf("%s\n  {\"slot\": %d", i == 1 ? "" : ",", i);
            for (const Field& f : FieldsOf(table[size_t(i)])) {
                // Lists inside records (cup entries, tail items) are of no use here.
                if (f.Name.find('(') != std::string::npos || f.Name.find('#') != std::string::npos)
                    continue;
                std::printf(", %s: %s", Json(f.Name).c_str(), f.IsText ? Json(f.Value).c_str() : f.Value.c_str());
            }
            std::printf("}");
        }
        std::printf("]}");
    });
    std::printf("\n}\n");
}

void ApplyEdit(const std::string& edit)
{
    // <kind>:<slot>:<field>=<value>
    const size_t c1 = edit.find(':'), c2 = edit.find(':', c1 + 1), eq = edit.find('=', c2 + 1);
    if (c1 == std::string::npos || c2 == std::string::npos || eq == std::string::npos)
        throw std::invalid_argument("not <kind>:<slot>:<field>=<value>: " + edit);
    const std::string kind = edit.substr(0, c1), field = edit.substr(c2 + 1, eq - c2 - 1);
    const int32_t slot = std::stoi(edit.substr(c1 + 1, c2 - c1 - 1));
    bool done = false;
    ForEachTable([&](const char* k, const char*, auto& table, int32_t count) {
        if (kind != k)
            return;
        if (slot < 1 || slot > count)
            throw std::invalid_argument("no such record: " + edit);
        e2e::FieldSetter setter(field, edit.substr(eq + 1));
        Fields(setter, table[size_t(slot)]);
        if (!setter.Found)
            throw std::invalid_argument("no such field: " + edit);
        done = true;
    });
    if (!done)
        throw std::invalid_argument("no such kind of record: " + edit);
}

int Edit(const std::string& from, const std::string& to, const std::vector<std::string>& edits)
{
    Load(from);
    for (const auto& edit : edits)
        ApplyEdit(edit);
    std::filesystem::create_directories(to);
    data::DataPath = (std::filesystem::path(to) / "").string();
    auto failures = data::SaveDataFiles();
    for (const auto& f : failures)
        std::fprintf(stderr, "e2e-data: %s: %s failed: %s\n", f.Path.c_str(), f.Call.c_str(), f.Reason.c_str());
    std::filesystem::copy_file(std::filesystem::path(from) / data::CountryFileName,
                               std::filesystem::path(to) / data::CountryFileName,
                               std::filesystem::copy_options::overwrite_existing);
    return failures.empty() ? 0 : 2;
}

// A value as a reader of the report wants it: a text in quotes, its bytes
// beyond ASCII as \xNN.
std::string Printable(const Field* f)
{
    if (!f)
        return "(none)";
    if (!f->IsText)
        return f->Value;
    std::string shown = "\"";
    for (unsigned char c : e2e::Unhex(f->Value)) {
        char escaped[8];
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            shown += char(c);
        else {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown + "\"";
}

// Every field of every record of a folder, table by table in load order.
struct TableFields {
    std::string File;
    std::vector<std::vector<Field>> Records;  // slot 1 first
};

std::vector<TableFields> Snapshot(const std::string& folder)
{
    Load(folder);
    std::vector<TableFields> tables;
    ForEachTable([&](const char*, const char* file, auto& table, int32_t count) {
        tables.push_back({file, {}});
        for (int32_t i = 1; i <= count; ++i)
            tables.back().Records.push_back(FieldsOf(table[size_t(i)]));
    });
    return tables;
}

int Diff(const std::string& expected, const std::string& actual)
{
    const auto a = Snapshot(expected);
    const auto b = Snapshot(actual);
    int differences = 0;
    for (size_t t = 0; t < a.size(); ++t) {
        const auto& x = a[t].Records;
        const auto& y = b[t].Records;
        const char* file = a[t].File.c_str();
        if (x.size() != y.size()) {
            ++differences;
            std::printf("%s count: expected %zu, got %zu\n", file, x.size(), y.size());
        }
        for (size_t r = 0; r < x.size() && r < y.size(); ++r) {
            for (size_t k = 0; k < x[r].size() || k < y[r].size(); ++k) {
                const Field* f = k < x[r].size() ? &x[r][k] : nullptr;
                const Field* g = k < y[r].size() ? &y[r][k] : nullptr;
                if (f && g && f->Name == g->Name && f->Value == g->Value)
                    continue;
                ++differences;
                std::printf("%s record %zu %s: expected %s, got %s\n", file, r + 1, (f ? f : g)->Name.c_str(),
                            Printable(f).c_str(), Printable(g).c_str());
            }
        }
    }
    return differences == 0 ? 0 : 1;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: e2e-data describe <folder>\n"
                 "       e2e-data edit <from> <to> <kind>:<slot>:<field>=<value>...\n"
                 "       e2e-data diff <expected> <actual>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "describe") {
            Load(args[1]);
            Describe();
            return 0;
        }
        if (args.size() >= 3 && args[0] == "edit")
            return Edit(args[1], args[2], {args.begin() + 3, args.end()});
        if (args.size() == 3 && args[0] == "diff")
            return Diff(args[1], args[2]);
    } catch (const data::DataFileError& e) {
        std::fprintf(stderr, "e2e-data: refused: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "e2e-data: %s\n", e.what());
        return 2;
    }
    return Usage();
}
