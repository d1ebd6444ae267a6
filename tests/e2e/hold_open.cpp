// Loaded into the program with LD_PRELOAD by the startup flow: the first open
// of a file named "Players.bin" waits until the file that BRV_E2E_HOLD names
// exists (at most 30 s). The program is then in its players reader, after
// three load groups, with the splash window showing, for as long as the
// suite looks at it; every data file stays a regular file.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool Held = false;

void HoldFor(const char* path)
{
    const char* go = std::getenv("BRV_E2E_HOLD");
    const size_t n = std::strlen(path), tail = std::strlen("/Players.bin");
    if (Held || !go || n < tail || std::strcmp(path + n - tail, "/Players.bin") != 0)
        return;
    Held = true;
    struct stat info {};
    for (int waited = 0; waited < 30 * 50 && ::stat(go, &info) != 0; ++waited)
        ::usleep(20 * 1000);
}

mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(arguments, int)) : 0;
}

int OpenNext(const char* name, const char* path, int flags, mode_t mode)
{
    HoldFor(path);
    using Open = int (*)(const char*, int, ...);
    return reinterpret_cast<Open>(::dlsym(RTLD_NEXT, name))(path, flags, mode);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenNext("open", path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenNext("open64", path, flags, mode);
}

}  // extern "C"
