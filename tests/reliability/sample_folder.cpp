/*
 * Sets up the old and new states that the disk tests compare. PrepareSampleFolder leaves the
 * global tables edited, so a later save turns the old files into the new ones. RestoreOld rewinds
 * only the disk, so that save can be repeated.
 */
#include "sample_folder.h"

#include "data/data_files.h"
#include "data/shared_values.h"
#include "data/tables.h"
#include "sample_data/data_folder.h"
#include "sample_data/worlds.h"

#include <stdexcept>

namespace reliability {

// The fault sweep relies on these positions: once a persistent fault hits one name, every later
// name must fail too.
const std::vector<std::string>& SaveOrder()
{
    using namespace data;
    static const std::vector<std::string> order = {PlayerFileName, DivisionFileName, FedCupFileName, CupFileName,
                                                   ShieldFileName, PlayoffFileName,  ClubFileName};
    return order;
}

SampleFolder PrepareSampleFolder(const std::string& folder, World world)
{
    using namespace data;
    if (world == World::Small)
        sample_data::FillSmallWorld();
    else
        sample_data::FillFullWorld();
    if (!sample_data::WriteDataFolder(folder).empty())
        throw std::runtime_error("cannot write the sample world into " + folder);

    SampleFolder sample;
    sample.Path = folder;
    // The folder needs its trailing '/', as names are appended directly; value() throws if a file
    // cannot be read back.
    for (const char* name : sample_data::DataFileNames)
        sample.Old[name] = ReadBytes(folder + name).value();

    ResetTables();
    DataPath = folder;
    LoadDataFiles();
    SetCountedString(Divisions[1].Name, "Edited Division");
    SetCountedString(FedCups[1].Name, "Edited Cup");
    SetCountedString(Cups[1].Name, "Edited Cup");
    SetCountedString(Shields[1].Name, "Edited Shield");
    SetCountedString(Playoffs[1].Name, "Edited Playoff");
    SetCountedString(Clubs[1].Name, "Edited");
    SetCountedString(Players[PlayerCount].Surname, "Edited");

    SaveBatch batch;
    for (auto save : {SavePlayers, SaveDivisions, SaveFedCups, SaveCups, SaveShields, SavePlayoffs, SaveClubs})
        save(batch);
    // The expected bytes are moved out of the batch, not read from disk.
    for (auto& file : batch.Files)
        sample.New[file.Name] = std::move(file.Bytes);
    ProgressWidth = 0;
    return sample;
}

void RestoreOld(const SampleFolder& sample)
{
    for (const auto& [name, bytes] : sample.Old)
        WriteBytes(sample.Path + name, bytes);
}

}  // namespace reliability
