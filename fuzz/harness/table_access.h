#pragma once
// One record table of the data layer with its reader and its writer, so that
// a check can be written once for all eight files.
#include "harness/data_file_kinds.h"

#include "data/data_files.h"
#include "data/save_batch.h"
#include "data/table_io.h"
#include "data/tables.h"

#include <vector>

namespace reliability {

template <class R>
struct TableAccess {
    const DataFileInfo& Info;
    std::vector<R>& Rows;
    int32_t& Count;
    void (*Load)();
    // The file's writer; "Country.bin" has none, so its table goes through
    // the common save procedure directly.
    void (*Save)(data::SaveBatch&);
};

inline void SaveCountryTable(data::SaveBatch& batch)
{
    data::SaveTable(batch, data::CountryFileName, data::Countries, data::CountryCount);
}

// Calls f(TableAccess<R>) for the table of kind.
template <class F>
decltype(auto) WithTable(DataFileKind kind, F&& f)
{
    using namespace data;
    const DataFileInfo& info = InfoFor(kind);
    switch (kind) {
    case DataFileKind::Country:
        return f(TableAccess<Country>{info, Countries, CountryCount, LoadCountries, SaveCountryTable});
    case DataFileKind::Division:
        return f(TableAccess<Division>{info, Divisions, DivisionCount, LoadDivisions, SaveDivisions});
    case DataFileKind::FedCup: return f(TableAccess<FedCup>{info, FedCups, FedCupCount, LoadFedCups, SaveFedCups});
    case DataFileKind::Cup: return f(TableAccess<Cup>{info, Cups, CupCount, LoadCups, SaveCups});
    case DataFileKind::Shield: return f(TableAccess<Shield>{info, Shields, ShieldCount, LoadShields, SaveShields});
    case DataFileKind::Playoff:
        return f(TableAccess<Playoff>{info, Playoffs, PlayoffCount, LoadPlayoffs, SavePlayoffs});
    case DataFileKind::Club: return f(TableAccess<Club>{info, Clubs, ClubCount, LoadClubs, SaveClubs});
    case DataFileKind::Player: break;
    }
    return f(TableAccess<Player>{info, Players, PlayerCount, LoadPlayers, SavePlayers});
}

}  // namespace reliability
