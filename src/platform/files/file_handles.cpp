/*
 * Keeps the open files in a table indexed by handle and reads each through its own read-ahead
 * buffer. LOpen registers a file, LRead takes bytes from the buffer and turns to LReadSlow when
 * too few are left, and LClose frees the slot for a later open. BufferStart + Pos is the offset of
 * the next byte to deliver, and each refill or direct read has to keep that true.
 */
#include "platform/files/file_handles.h"

#include "platform/files/regular_file.h"
#include "platform/files/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace platform::files {

namespace detail {
// Starts with one null slot, so that the first push_back in Register yields handle 1.
std::vector<OpenFile*> Handles(1, nullptr);
}  // namespace detail

namespace {
// A small first read-ahead, so that opening a small file costs little; a
// file that fills it gets the full size from the next fill on.
constexpr size_t FirstReadAheadSize = 4 * 1024;
constexpr size_t ReadAheadSize = 256 * 1024;
constexpr size_t DirectReadSize = 16 * 1024;

// Reuses the lowest free slot: with 1, 2 and 3 open, closing 2 makes the next open return 2 again.
int32_t Register(OpenFile* file)
{
    auto& handles = detail::Handles;
    for (size_t h = 1; h < handles.size(); ++h) {
        if (!handles[h]) {
            handles[h] = file;
            return int32_t(h);
        }
    }
    handles.push_back(file);
    return int32_t(handles.size() - 1);
}

OpenFile* Find(int32_t handle)
{
    if (handle <= 0 || size_t(handle) >= detail::Handles.size())
        return nullptr;
    return detail::Handles[size_t(handle)];
}

// Refills the read-ahead; false at end of file or on error.
bool Refill(OpenFile& file)
{
    if (file.AtEnd || file.Error)
        return false;
    // Callers refill only when Pos equals End, so the old bytes are all taken and the buffer may
    // be replaced. After a first fill of 4096 bytes, BufferStart moves from 0 to 4096.
    file.BufferStart += int64_t(file.End);
    file.Pos = file.End = 0;
    if (file.BufferSize < ReadAheadSize) {
        size_t size = file.BufferSize == 0 ? FirstReadAheadSize : ReadAheadSize;
        file.Buffer = std::make_unique_for_overwrite<uint8_t[]>(size);
        file.BufferSize = size;
    }
    ssize_t n = sys::Read(file.Fd, file.Buffer.get(), file.BufferSize);
    if (n < 0) {
        file.Error = errno;
        return false;
    }
    if (n == 0) {
        file.AtEnd = true;
        return false;
    }
    file.End = size_t(n);
    return true;
}
}  // namespace

int32_t detail::LReadSlow(OpenFile& file, void* buffer, int32_t count)
{
    auto* out = static_cast<uint8_t*>(buffer);
    size_t wanted = size_t(count), done = 0;
    while (done < wanted) {
        if (file.Pos == file.End) {
            if (file.AtEnd || file.Error)
                break;
            // A large read goes straight into the caller's memory rather
            // than through the read-ahead.
            if (wanted - done >= DirectReadSize) {
                // The empty buffer is moved past before the read, so LTell stays right even if the
                // read fails or finds the end.
                file.BufferStart += int64_t(file.End);
                file.Pos = file.End = 0;
                ssize_t n = sys::Read(file.Fd, out + done, wanted - done);
                if (n < 0) {
                    file.Error = errno;
                } else if (n == 0) {
                    file.AtEnd = true;
                } else {
                    file.BufferStart += n;
                    done += size_t(n);
                }
                // A short direct read goes round again for the rest; an error or the end stops the
                // loop at the flags above.
                continue;
            }
            if (!Refill(file))
                break;
        }
        size_t take = std::min(wanted - done, file.End - file.Pos);
        std::memcpy(out + done, file.Buffer.get() + file.Pos, take);
        file.Pos += take;
        done += take;
    }
    // Bytes that arrived before an error are still returned as a short count. Error stays set, so
    // the next call that needs more gets nothing and returns -1.
    if (done < wanted && file.Error && done == 0)
        return -1;
    return int32_t(done);
}

int32_t LOpen(const std::string& path, int32_t /*mode*/, OpenFailure* failure)
{
    OpenFailure why;
    int fd = OpenRegularFile(path, why);
    if (fd < 0) {
        if (failure)
            *failure = why;
        // Set from the saved value, since closing a rejected descriptor may have changed errno.
        errno = why.Errno;
        return InvalidHandle;
    }
    auto* file = new OpenFile;
    file->Fd = fd;
    return Register(file);
}

int32_t LClose(int32_t handle)
{
    OpenFile* file = Find(handle);
    if (!file)
        return -1;
    // The slot is emptied first, so the handle is dead even when the close reports an error.
    detail::Handles[size_t(handle)] = nullptr;
    int result = sys::Close(file->Fd);
    int saved = errno;
    delete file;
    errno = saved;
    return result < 0 ? -1 : 0;
}

int64_t LTell(int32_t handle)
{
    OpenFile* file = Find(handle);
    return file ? file->BufferStart + int64_t(file->Pos) : 0;
}

int LReadError(int32_t handle)
{
    OpenFile* file = Find(handle);
    return file ? file->Error : 0;
}

}  // namespace platform::files
