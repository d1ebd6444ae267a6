// The seven unbuffered data files share the common procedures of table_io.h;
// each differs only in its file name, table, count and capacity.
#include "data/data_files.h"

#include "data/table_io.h"
#include "data/tables.h"

namespace data {

// clang-format off
void LoadCountries() { LoadTable(CountryFileName, Countries, CountryCount, CountryCapacity); }
void LoadDivisions() { LoadTable(DivisionFileName, Divisions, DivisionCount, DivisionCapacity); }
void LoadFedCups() { LoadTable(FedCupFileName, FedCups, FedCupCount, FedCupCapacity); }
void LoadCups() { LoadTable(CupFileName, Cups, CupCount, CupCapacity); }
void LoadShields() { LoadTable(ShieldFileName, Shields, ShieldCount, ShieldCapacity); }
void LoadPlayoffs() { LoadTable(PlayoffFileName, Playoffs, PlayoffCount, PlayoffCapacity); }
void LoadClubs() { LoadTable(ClubFileName, Clubs, ClubCount, ClubCapacity); }

// "Country.bin" has no writer: countries are never edited.
void SaveDivisions(SaveBatch& batch) { SaveTable(batch, DivisionFileName, Divisions, DivisionCount); }
// Like the other writers here, this only adds to the batch; the file on disk changes when
// WriteSaveBatch runs.
void SaveFedCups(SaveBatch& batch) { SaveTable(batch, FedCupFileName, FedCups, FedCupCount); }
void SaveCups(SaveBatch& batch) { SaveTable(batch, CupFileName, Cups, CupCount); }
void SaveShields(SaveBatch& batch) { SaveTable(batch, ShieldFileName, Shields, ShieldCount); }
void SavePlayoffs(SaveBatch& batch) { SaveTable(batch, PlayoffFileName, Playoffs, PlayoffCount); }
void SaveClubs(SaveBatch& batch) { SaveTable(batch, ClubFileName, Clubs, ClubCount); }
// clang-format on

platform::files::FolderLock& DataFolderLock()
{
    // Constructed on the first call and kept until the program exits, so every caller gets the
    // same lock.
    static platform::files::FolderLock lock;
    return lock;
}

void LoadDataFiles()
{
    // Nothing is caught in this sequence: a DataFileError from one loader skips the loaders and
    // progress steps after it, while tables already loaded stay filled.
    LoadCountries();
    LoadDivisions();
    ProgressStep(LoadProgressStep);
    LoadFedCups();
    LoadCups();
    LoadShields();
    ProgressStep(LoadProgressStep);
    LoadPlayoffs();
    LoadClubs();
    ProgressStep(LoadProgressStep);
    LoadPlayers();
    ProgressStep(LoadProgressStep);
}

std::vector<FileFailure> SaveDataFiles()
{
    SaveBatch batch;
    SavePlayers(batch);
    ProgressStep(18);
    // The list needs functions of one identical signature, and its order is the order in which
    // files join the batch. SavePlayers stays outside because its progress step differs.
    for (auto save : {SaveDivisions, SaveFedCups, SaveCups, SaveShields, SavePlayoffs, SaveClubs}) {
        save(batch);
        ProgressStep(SaveProgressStep);
    }
    // Reached only after all seven writers have returned, so an exception leaving any of them
    // means that no file has been replaced.
    auto failures = WriteSaveBatch(batch);
    KeepStagingBuffers(batch);
    return failures;
}

}  // namespace data
