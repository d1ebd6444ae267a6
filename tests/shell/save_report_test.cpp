// The message after a save that failed for some files: each file, the
// system's reason and the call, and the path of that call where it was not
// the file itself (its temporary file, its folder).
#include "shell_fixture.h"

#include "shell/save_report.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveReport, NamesEachFileTheCallAndThePathOfTheCall)
{
    const std::string data = "/games/brv/Data/";
    const std::vector<data::FileFailure> failures = {
        {data + "Players.bin", "write", ENOSPC, "No space left on device", false, data + "Players.bin.saving.k3j4h5g6"},
        {data + "Clubs.bin", "lstat", 0, "it is a folder, not a regular file", false, data + "Clubs.bin"},
        {data + "Cups.bin", "fsync (folder)", EIO, "Input/output error", true, "/games/brv/Data"},
    };
    const QString message = shell::SaveFailureMessage(failures);
    for (const char* part : {
             "/games/brv/Data/Players.bin\nNo space left on device (write of "
             "/games/brv/Data/Players.bin.saving.k3j4h5g6). The file is as it was before the save.",
             "/games/brv/Data/Clubs.bin\nit is a folder, not a regular file (lstat). The file is as it was",
             "/games/brv/Data/Cups.bin\nThe new file is in place, but the system could not confirm that it is "
             "safely on disk (fsync (folder) of /games/brv/Data: Input/output error).",
             "Your edits are still in memory",
         })
        EXPECT_TRUE(message.contains(QString::fromUtf8(part))) << part << "\n in \n" << message.toStdString();
}

}  // namespace
