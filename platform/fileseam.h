// Test seam of the checked file writers: a test arms the Nth write, fsync,
// rename or truncate from now to fail with EIO.  Disarmed (the normal case)
// each call is the plain system call.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

enum class SeamOp { write, fsync, rename, truncate };

// n >= 1; 0 disarms that operation.  Returns the count it replaced (the
// calls that were left until the failure, 0 when disarmed).
int seam_fail_nth(SeamOp op, int n);
void seam_reset();                     // disarms every operation
int seam_calls(SeamOp op);             // calls made since the last reset

// The calls the writers make.
ssize_t seam_write(int fd, const void* data, std::size_t size);
int seam_fsync(int fd);
int seam_rename(const char* from, const char* to);
int seam_ftruncate(int fd, off_t size);

}  // namespace platform
