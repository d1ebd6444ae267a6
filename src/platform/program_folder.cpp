#include "platform/program_folder.h"

#include "platform/files/system_calls.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>

namespace platform {
namespace {
std::string ChosenFolder;

// The executable's folder from the kernel's own link to it, byte for byte.
std::string ExecutableFolder()
{
    std::string path(size_t(PATH_MAX), '\0');
    const ssize_t n = files::sys::ReadLink("/proc/self/exe", path.data(), path.size());
    if (n > 0 && size_t(n) < path.size()) {
        path.resize(size_t(n));
        const size_t slash = path.find_last_of('/');
        if (slash != std::string::npos)
            return slash == 0 ? std::string("/") : path.substr(0, slash);
    }
    // Without /proc: what Qt finds, in the system's file name encoding.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}
}  // namespace

std::string ProgramFolder()
{
    if (!ChosenFolder.empty())
        return ChosenFolder;
    return ExecutableFolder();
}

void SetProgramFolder(const std::string& folder)
{
    ChosenFolder = folder;
    while (ChosenFolder.size() > 1 && ChosenFolder.back() == '/')
        ChosenFolder.pop_back();
}

}  // namespace platform
