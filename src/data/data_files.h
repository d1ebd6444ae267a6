#pragma once
// The readers and writers of the eight data files, and the load and save
// sequences that start-up and the Save button run.
//
// A reader refuses a file beyond the limits of its format, and a file that is
// there but cannot be opened or is not a regular file, with a DataFileError
// (the table is left empty); a file that is missing loads as an empty table.
// A writer adds the file's new contents to a SaveBatch; a file that was not
// read at start-up is never created.
#include "data/data_file_error.h"
#include "data/save_batch.h"
#include "platform/files/folder_lock.h"

#include <string>
#include <vector>

namespace data {

inline const char* const CountryFileName = "Country.bin";
inline const char* const DivisionFileName = "Division.bin";
inline const char* const FedCupFileName = "FedCups.bin";
inline const char* const CupFileName = "Cups.bin";
inline const char* const ShieldFileName = "Shields.bin";
inline const char* const PlayoffFileName = "Playoffs.bin";
inline const char* const ClubFileName = "Clubs.bin";
inline const char* const PlayerFileName = "Players.bin";

void LoadCountries();
void LoadDivisions();
void LoadFedCups();
void LoadCups();
void LoadShields();
void LoadPlayoffs();
void LoadClubs();
void LoadPlayers();

void SaveDivisions(SaveBatch& batch);
void SaveFedCups(SaveBatch& batch);
void SaveCups(SaveBatch& batch);
void SaveShields(SaveBatch& batch);
void SavePlayoffs(SaveBatch& batch);
void SaveClubs(SaveBatch& batch);
void SavePlayers(SaveBatch& batch);

// Whether start-up read the file (it opened); a save writes only those.
bool WasLoaded(const std::string& fileName);
void SetLoaded(const std::string& fileName, bool loaded);

// The lock on the Data folder that makes this program its one editor.
// Start-up takes it on DataPath before the first file is read and holds it to
// the end; while it is held, a save first removes the temporary files that
// an interrupted save left in the folder.
platform::files::FolderLock& DataFolderLock();

// Start-up's four load groups, with a progress step of LoadProgressStep after
// each: countries and divisions; federation cups, cups and shields; play-offs
// and clubs; players (which steps by itself as well).
void LoadDataFiles();

// A save's seven writers in their order, with the progress steps between
// them (18 after the players file, SaveProgressStep after each other one);
// only then is each file replaced, in the same order. Returns the files that
// were not saved, each with the call that failed and the system's reason; a
// failure with Replaced set names a file that does hold its new contents but
// whose folder could not be flushed after the rename.
std::vector<FileFailure> SaveDataFiles();

}  // namespace data
