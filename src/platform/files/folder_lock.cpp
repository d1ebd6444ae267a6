/*
 * Locks a folder through a descriptor kept open in Fd, which between calls is 0 or more only while
 * the lock is held, so Release may be called repeatedly.
 */
#include "platform/files/folder_lock.h"

#include "platform/files/system_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace platform::files {

FolderLock::~FolderLock()
{
    Release();
}

FolderLock::State FolderLock::Take(const std::string& folder)
{
    Release();
    Path = folder;
    Fd = sys::Open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (Fd < 0) {
        Error = errno;
        FailedCall = "open";
        Current = Error == ENOENT ? State::Missing : State::Failed;
        return Current;
    }
    if (sys::Flock(Fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before sys::Close, which may overwrite errno; the choice between InUse and Failed
        // depends on it.
        Error = errno;
        FailedCall = "flock";
        sys::Close(Fd);
        Fd = -1;
        Current = Error == EWOULDBLOCK ? State::InUse : State::Failed;
        return Current;
    }
    Current = State::Locked;
    return Current;
}

void FolderLock::Release()
{
    // Closing the descriptor ends the lock.
    if (Fd >= 0)
        sys::Close(Fd);
    Fd = -1;
    Current = State::Unlocked;
    Error = 0;
    FailedCall = "";
}

}  // namespace platform::files
