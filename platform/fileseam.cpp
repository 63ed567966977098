// The seam's counters: one armed countdown and one call count per operation.

#include "platform/fileseam.h"

#include <errno.h>
#include <stdio.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int op_count = 4;
int armed[op_count];  // 0: disarmed, else the calls left until the failure
int calls[op_count];

int index_of(SeamOp op) { return static_cast<int>(op); }

// Counts the call; true when this one is to fail.
bool fails_now(SeamOp op) {
    int i = index_of(op);
    ++calls[i];
    if (armed[i] == 0) return false;
    if (--armed[i] != 0) return false;
    errno = EIO;
    return true;
}

}  // namespace

int seam_fail_nth(SeamOp op, int n) {
    const int replaced = armed[index_of(op)];
    armed[index_of(op)] = n > 0 ? n : 0;
    return replaced;
}

void seam_reset() {
    for (int i = 0; i < op_count; ++i) armed[i] = calls[i] = 0;
}

int seam_calls(SeamOp op) { return calls[index_of(op)]; }

ssize_t seam_write(int fd, const void* data, std::size_t size) {
    if (fails_now(SeamOp::write)) return -1;
    return ::write(fd, data, size);
}

int seam_fsync(int fd) {
    if (fails_now(SeamOp::fsync)) return -1;
    return ::fsync(fd);
}

int seam_rename(const char* from, const char* to) {
    if (fails_now(SeamOp::rename)) return -1;
    return ::rename(from, to);
}

int seam_ftruncate(int fd, off_t size) {
    if (fails_now(SeamOp::truncate)) return -1;
    return ::ftruncate(fd, size);
}

}  // namespace platform
