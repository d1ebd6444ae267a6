#pragma once
// An exclusive advisory lock on a folder, held while the object lives: one
// program at a time may hold it. The lock sits on the folder itself, so
// nothing is added to the folder; it ends with the program, however the
// program ends.
#include <string>

namespace platform::files {

class FolderLock {
public:
    enum class State {
        Unlocked,  // nothing tried yet, or released
        Locked,    // this program holds the lock
        Missing,   // there is no such folder: nothing to lock
        InUse,     // another program holds it
        Failed,    // the folder could not be opened or locked (see Errno)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Releases any lock held, then tries once, without waiting, to lock
    // folder. The calls: open (O_RDONLY | O_DIRECTORY), flock (LOCK_EX |
    // LOCK_NB).
    State Take(const std::string& folder);
    void Release();

    State Now() const { return Current; }
    bool Held() const { return Current == State::Locked; }
    const std::string& Folder() const { return Path; }
    int Errno() const { return Error; }              // the system's errno of a Failed take
    const char* Call() const { return FailedCall; }  // "open" or "flock"

private:
    int Fd = -1;
    State Current = State::Unlocked;
    std::string Path;
    int Error = 0;
    const char* FailedCall = "";
};

}  // namespace platform::files
