/*
 * Answers with a folder set at run time or, while none is set, with the one holding the
 * executable.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString ChosenFolder;
}

QString ProgramFolder()
{
    if (!ChosenFolder.isEmpty())
        return ChosenFolder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder)
{
    ChosenFolder = folder;
    // The size test keeps a lone "/", the root, from being cut to nothing.
    while (ChosenFolder.size() > 1 && ChosenFolder.endsWith(u'/'))
        ChosenFolder.chop(1);
}

}  // namespace platform
