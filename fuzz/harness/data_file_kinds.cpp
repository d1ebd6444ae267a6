/*
 * Holds one constant row of facts for each data file and finds a row by its kind or by its corpus
 * folder. Both searches walk the table that DataFiles() returns and hand back a row of it, not a
 * copy.
 */
#include "harness/data_file_kinds.h"

#include "data/data_files.h"
#include "data/tables.h"

namespace reliability {

const std::vector<DataFileInfo>& DataFiles()
{
    using namespace data;
    // Built on the first call and kept until the program ends, so the references and pointers into
    // it stay valid.
    static const std::vector<DataFileInfo> files = {
        {DataFileKind::Country, CountryFileName, "country", CountryCapacity, 101, false, false},
        {DataFileKind::Division, DivisionFileName, "division", DivisionCapacity, 101, false, true},
        {DataFileKind::FedCup, FedCupFileName, "fedcups", FedCupCapacity, 101, false, true},
        {DataFileKind::Cup, CupFileName, "cups", CupCapacity, 101, false, true},
        {DataFileKind::Shield, ShieldFileName, "shields", ShieldCapacity, 101, false, true},
        {DataFileKind::Playoff, PlayoffFileName, "playoffs", PlayoffCapacity, 101, false, true},
        {DataFileKind::Club, ClubFileName, "clubs", ClubCapacity, 101, false, true},
        {DataFileKind::Player, PlayerFileName, "players", PlayerCapacity, 255, true, true},
    };
    return files;
}

const DataFileInfo& InfoFor(DataFileKind kind)
{
    for (const auto& info : DataFiles())
        if (info.Kind == kind)
            return info;
    // Reached only for a value outside the enumeration, since each enumerator has a row above.
    return DataFiles().front();
}

const DataFileInfo* InfoForFolder(std::string_view folder)
{
    for (const auto& info : DataFiles())
        if (folder == info.Folder)
            return &info;
    return nullptr;
}

}  // namespace reliability
