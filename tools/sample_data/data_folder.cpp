/*
 * Turns the record tables in memory into a folder of eight data files by borrowing the data
 * layer's own savers. WriteDataFolder points the shared DataPath at the target and marks the files
 * as loaded, since the savers go by both. It gathers the files into one batch, writes them
 * together and then puts the shared values back. CountryFileBytes supplies the first file of the
 * batch.
 */
#include "sample_data/data_folder.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/table_io.h"
#include "data/tables.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace sample_data {

const char* const DataFileNames[8] = {
    data::CountryFileName, data::DivisionFileName, data::FedCupFileName, data::CupFileName,
    data::ShieldFileName,  data::PlayoffFileName,  data::ClubFileName,   data::PlayerFileName,
};

// The data layer has no writer for "Country.bin"; its common save procedure
// writes the countries table like any other, through Fields(FieldWriter,
// Country).
std::vector<uint8_t> CountryFileBytes()
{
    // The mark has to be true while SaveTable runs; the old one is put back afterwards, so a
    // caller sees no change in it.
    const bool wasLoaded = data::WasLoaded(data::CountryFileName);
    data::SetLoaded(data::CountryFileName, true);
    data::SaveBatch batch;
    data::SaveTable(batch, data::CountryFileName, data::Countries, data::CountryCount);
    data::SetLoaded(data::CountryFileName, wasLoaded);
    return std::move(batch.Files.front().Bytes);
}

std::vector<data::FileFailure> WriteDataFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Returning here needs no restoring, because no shared value has been touched yet.
    if (error)
        return {data::FileFailure{folder, "mkdir", error.value(), error.message()}};

    // The writers save only files that start-up read, into DataPath.
    const std::string oldDataPath = data::DataPath;
    const int16_t oldProgressWidth = data::ProgressWidth;
    std::map<std::string, bool> oldLoaded;
    for (const char* name : DataFileNames) {
        oldLoaded[name] = data::WasLoaded(name);
        data::SetLoaded(name, true);
    }
    data::DataPath = folder;
    // "out" becomes "out/", and "out/" stays as it is.
    if (data::DataPath.empty() || data::DataPath.back() != '/')
        data::DataPath += '/';

    data::SaveBatch batch;
    batch.Files.push_back({data::CountryFileName, CountryFileBytes()});
    for (auto save : {data::SaveDivisions, data::SaveFedCups, data::SaveCups, data::SaveShields, data::SavePlayoffs,
                      data::SaveClubs, data::SavePlayers})
        save(batch);
    auto failures = data::WriteSaveBatch(batch);

    data::DataPath = oldDataPath;
    data::ProgressWidth = oldProgressWidth;
    for (const auto& [name, loaded] : oldLoaded)
        data::SetLoaded(name, loaded);
    return failures;
}

}  // namespace sample_data
