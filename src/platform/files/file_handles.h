#pragma once
// Our stand-ins for the Windows file calls the data files are read with:
// _lopen, _lread and _lclose. A handle is a small positive number, -1 when an
// open failed, as the Windows calls return. Files are written whole through
// ReplaceFile (replace_file.h), never through a handle.
//
// Reading is buffered inside the handle, so the data readers' one call per
// field costs a copy from memory, not a system call. The fast path is inline.
#include "platform/files/regular_file.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace platform::files {

constexpr int32_t InvalidHandle = -1;
constexpr int32_t ReadAccess = 0;  // the only _lopen mode the program uses

struct OpenFile {
    int Fd = -1;
    std::unique_ptr<uint8_t[]> Buffer;  // read-ahead of the file's bytes, not zeroed
    size_t BufferSize = 0;
    size_t Pos = 0;           // next byte of Buffer to hand out
    size_t End = 0;           // bytes of Buffer that hold file data
    int64_t BufferStart = 0;  // file offset of Buffer[0]
    bool AtEnd = false;       // the system reported end of file
    int Error = 0;            // errno of the first failed read, if any
};

namespace detail {
extern std::vector<OpenFile*> Handles;  // slot h holds handle h; slot 0 unused
int32_t LReadSlow(OpenFile& file, void* buffer, int32_t count);
}  // namespace detail

// Opens a regular file for reading (see regular_file.h); InvalidHandle if it
// cannot be opened or is not a regular file, with the reason in failure when
// one is given, and errno set (0 for a file that is not regular).
int32_t LOpen(const std::string& path, int32_t mode = ReadAccess, OpenFailure* failure = nullptr);

// Reads up to count bytes at the current position; returns how many were
// delivered (fewer at the end of the file), or -1 on a bad handle or an error
// of the system. Like _lread, a short count is not an error by itself.
inline int32_t LRead(int32_t handle, void* buffer, int32_t count)
{
    if (handle > 0 && size_t(handle) < detail::Handles.size() && count >= 0) {
        if (OpenFile* file = detail::Handles[size_t(handle)]; file) {
            if (file->End - file->Pos >= size_t(count)) {
                std::memcpy(buffer, file->Buffer.get() + file->Pos, size_t(count));
                file->Pos += size_t(count);
                return count;
            }
            return detail::LReadSlow(*file, buffer, count);
        }
    }
    return -1;
}

// The bytes read ahead at the current position and not yet taken, for a
// reader that parses them where they are; returns how many there are (0 for
// a handle that is not open for reading). LSkip takes n of them (n at most
// what LBuffered returned).
inline int64_t LBuffered(int32_t handle, const uint8_t** bytes)
{
    if (handle > 0 && size_t(handle) < detail::Handles.size()) {
        if (OpenFile* file = detail::Handles[size_t(handle)]; file) {
            *bytes = file->Buffer.get() + file->Pos;
            return int64_t(file->End - file->Pos);
        }
    }
    *bytes = nullptr;
    return 0;
}

inline void LSkip(int32_t handle, int64_t n)
{
    detail::Handles[size_t(handle)]->Pos += size_t(n);
}

// Closes a handle; 0, or -1 when the system reports an error on closing.
int32_t LClose(int32_t handle);

// The file offset of the next byte LRead would deliver.
int64_t LTell(int32_t handle);

// The errno of the first read error on the handle (0: none; end of file is
// not an error).
int LReadError(int32_t handle);

}  // namespace platform::files
