// Standard output into the log file, and append-only trace files.

#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/dospath.h"

namespace platform {
namespace {

int original_stdout = -1;
// A buffer of our own: without one the C library keeps the buffering of a
// stream that was already written to.
char stdout_buffer[BUFSIZ];

// Puts `fd` on descriptor 1 and closes it.  An fd that already is 1 (the
// original descriptor 1 was closed) only loses its close-on-exec flag.
void move_to_stdout(int fd) {
    if (fd == 1) {
        ::fcntl(1, F_SETFD, 0);
        return;
    }
    ::dup2(fd, 1);
    ::close(fd);
}

}  // namespace

bool log_redirect_stdout(const char* name) {
    std::fflush(stdout);
    if (original_stdout < 0) original_stdout = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
    int fd = dos_open(name, O_WRONLY | O_CREAT | O_TRUNC);
    bool created = fd >= 0;
    if (!created) fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (fd >= 0) move_to_stdout(fd);
    std::setvbuf(stdout, stdout_buffer, _IOLBF, sizeof stdout_buffer);
    return created;
}

int log_original_stdout() { return original_stdout; }

std::FILE* open_existing_for_append(const char* name) {
    int fd = dos_open(name, O_WRONLY | O_APPEND);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) ::close(fd);
    return file;
}

}  // namespace platform
