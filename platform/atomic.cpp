// Whole-file replacement through a synced temporary, checked appends that
// cut back what a failure left, copies and temporary files.

#include "platform/atomic.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/dospath.h"
#include "platform/fileseam.h"

namespace platform {
namespace {

// Replaces, appends to, copies and creates files named by DOS path texts, reporting failures as
// text. Replacement and copying share one path: a fill callback writes into an exclusive temporary
// beside the target, which is then synced and renamed over it. Appending works on the file itself
// and turns to that same replacement path only when truncating back fails. The helpers leave the
// cause in errno and the message is built from it, so a message must be composed before another
// call can change errno.
constexpr std::size_t chunk_size = 64 * 1024;  // bytes per write call

// Fills the open temporary; false with `error` set on failure.
using Fill = std::function<bool(int fd, std::string& error)>;

// Takes errno first, since building the string may allocate and change it. Call it straight after
// the failing call.
std::string describe(std::string_view what, std::string_view dos_path) {
    const int saved = errno;
    std::string text(what);
    text += " ";
    text += dos_path;
    text += ": ";
    text += std::strerror(saved);
    return text;
}

FileResult failure(std::string error) { return {false, std::move(error)}; }

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A write may take fewer bytes than asked, so the loop advances by what was accepted.
        // 150000 bytes go out as 65536, 65536 and 18928 when every call is complete.
        ssize_t n = seam_write(fd, data, std::min(size, chunk_size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so one is supplied for the message; retrying instead
            // could loop without progress.
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string directory_of(const std::string& host_path) {
    std::size_t slash = host_path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "a/b/c.txt" gives "a/b", "/c.txt" gives "/", and a bare "c.txt" gives "." above.
    return slash == 0 ? "/" : host_path.substr(0, slash);
}

std::string name_of(const std::string& host_path) {
    std::size_t slash = host_path.rfind('/');
    return slash == std::string::npos ? host_path : host_path.substr(slash + 1);
}

// The file a path names: a symbolic link is replaced at its target.
std::string replace_target(const std::string& host_path) {
    struct stat st;
    // lstat looks at the link itself; stat would follow it and S_ISLNK could not match.
    if (::lstat(host_path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host_path;
    char* real = ::realpath(host_path.c_str(), nullptr);
    if (!real) return host_path;
    std::string out = real;
    ::free(real);
    return out;
}

struct Temporary {
    int fd;
    std::string path;
};

// A new file beside `target`, created exclusively; a dot name keeps it out
// of every directory search.
bool create_temporary(const std::string& target, Temporary& temp) {
    static unsigned counter = 0;
    // The temporary shares the target's directory because rename cannot cross file systems. For
    // target /d/A.TXT, process 42 and counter 1 the name is /d/.A.TXT.42.1.tmp.
    const std::string stem = directory_of(target) + "/." + name_of(target) + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.path = stem + "." + std::to_string(++counter) + ".tmp";
        temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (temp.fd >= 0) return true;
        // Only a name already taken is worth another number; other errors would most likely
        // repeat, so they end the search with errno intact.
        if (errno != EEXIST) return false;
    }
    return false;
}

bool sync_directory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = seam_fsync(fd) == 0 || errno == EINVAL;  // EINVAL: the file system cannot sync directories
    // close may overwrite errno, and the caller still builds its message from the fsync failure.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

// Runs in a fixed order: resolve, create the temporary, fill, set the mode, sync, close, rename,
// sync the directory. Until the rename the target is untouched, so an earlier failure needs just
// the temporary removed.
FileResult replace_with(std::string_view dos_path, const Fill& fill) {
    std::optional<std::string> host = resolve_for_create(dos_path);
    if (!host) {
        errno = ENOENT;
        return failure(describe("cannot create", dos_path));
    }
    const std::string target = replace_target(*host);
    struct stat old;
    const bool had_old = ::stat(target.c_str(), &old) == 0;
    // Anything but a regular file is refused here, since a rename could otherwise put a plain file
    // in place of a device or pipe.
    if (had_old && !S_ISREG(old.st_mode)) {
        errno = EISDIR;
        return failure(describe("cannot replace", dos_path));
    }
    Temporary temp;
    if (!create_temporary(target, temp)) return failure(describe("cannot create a temporary for", dos_path));

    std::string error;  // every fill sets it when it fails
    if (fill(temp.fd, error)) {
        // fchmod is not subject to the umask, so the old permission bits carry over exactly. A new
        // file keeps 0666 less the umask. The sync comes before the rename so that the name does
        // not reach contents still unwritten after a crash.
        if (had_old && ::fchmod(temp.fd, old.st_mode & 07777) != 0)
            error = describe("cannot keep the mode of", dos_path);
        else if (seam_fsync(temp.fd) != 0)
            error = describe("cannot sync the new", dos_path);
    }
    // Closes on failure too, but keeps the first error, which is nearer the cause.
    if (::close(temp.fd) != 0 && error.empty()) error = describe("cannot close the new", dos_path);
    if (error.empty() && seam_rename(temp.path.c_str(), target.c_str()) != 0)
        error = describe("cannot put in place the new", dos_path);
    if (!error.empty()) {
        ::unlink(temp.path.c_str());
        return failure(error);
    }
    // Past the rename there is no way back to the old contents, so this failure is reported
    // without undoing anything.
    if (!sync_directory(directory_of(target)))
        return failure(describe("the new contents are in place, but the directory did not sync for", dos_path));
    return {};
}

Fill bytes_fill(std::string_view bytes, std::string_view dos_path) {
    // Captures views, not copies: the bytes and the path must outlive the callback. replace_with
    // calls it before returning, which keeps this valid.
    return [bytes, dos_path](int fd, std::string& error) {
        if (write_all(fd, bytes.data(), bytes.size())) return true;
        error = describe("cannot write", dos_path);
        return false;
    };
}

// Copies the first `limit` bytes of `from` (all when limit is negative).
Fill copy_fill(int from, off_t limit, std::string_view from_dos_path, std::string_view to_dos_path) {
    return [=](int fd, std::string& error) {
        std::vector<char> buffer(chunk_size);
        off_t copied = 0;
        for (;;) {
            std::size_t want = buffer.size();
            // With limit 100000 the requests are at most 65536 and then 34464 bytes, after which
            // want is 0 and the copy ends. A source that ends sooner also counts as success.
            if (limit >= 0) want = std::min<std::size_t>(want, static_cast<std::size_t>(limit - copied));
            if (want == 0) return true;
            ssize_t n = ::read(from, buffer.data(), want);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = describe("cannot read", from_dos_path);
                return false;
            }
            if (n == 0) return true;
            if (!write_all(fd, buffer.data(), static_cast<std::size_t>(n))) {
                error = describe("cannot write", to_dos_path);
                return false;
            }
            copied += n;
        }
    };
}

// Puts an appended file back to its first `size` bytes after a failure.
std::string cut_back(int fd, off_t size, std::string_view dos_path) {
    if (seam_ftruncate(fd, size) == 0) {
        seam_fsync(fd);
        return {};
    }
    // Composed before dos_open can change errno. The leading "; " is there because the caller
    // appends this to its own message.
    std::string error = describe("; cannot cut back", dos_path);
    // The append descriptor is write-only, so the old bytes are read through a second one.
    int from = dos_open(dos_path, O_RDONLY);
    if (from < 0) return error;
    FileResult rewritten = replace_with(dos_path, copy_fill(from, size, dos_path, dos_path));
    ::close(from);
    return rewritten ? std::string() : error + "; " + rewritten.error;
}

}  // namespace

FileResult atomic_replace(std::string_view dos_path, std::string_view bytes) {
    return replace_with(dos_path, bytes_fill(bytes, dos_path));
}

FileResult checked_append(std::string_view dos_path, std::string_view bytes) {
    // Must be asked before the open, whose O_CREAT would make the answer always yes. It decides
    // between cutting back and removing.
    const bool existed = resolve_existing(dos_path).has_value();
    int fd = dos_open(dos_path, O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return failure(describe("cannot open", dos_path));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // The message is built before close, which may change errno.
        FileResult result = failure(describe("cannot read the size of", dos_path));
        ::close(fd);
        return result;
    }
    std::string error;
    if (!write_all(fd, bytes.data(), bytes.size()))
        error = describe("cannot write", dos_path);
    else if (seam_fsync(fd) != 0)
        error = describe("cannot sync", dos_path);
    if (error.empty()) {
        if (::close(fd) != 0) return failure(describe("cannot close", dos_path));
        return {};
    }
    if (existed)
        error += cut_back(fd, st.st_size, dos_path);
    ::close(fd);
    if (!existed) dos_remove(dos_path);
    return failure(error);
}

FileResult copy_file(std::string_view from_dos_path, std::string_view to_dos_path) {
    // The source stays open across the rename, so copying a file onto itself still reads the old
    // contents to the end.
    int from = dos_open(from_dos_path, O_RDONLY);
    if (from < 0) return failure(describe("cannot open", from_dos_path));
    FileResult result = replace_with(to_dos_path, copy_fill(from, -1, from_dos_path, to_dos_path));
    ::close(from);
    return result;
}

std::optional<std::string> make_temp_file(std::string_view dos_directory) {
    std::string host = ".";
    if (!dos_directory.empty()) {
        std::optional<std::string> dir = resolve_existing(dos_directory);
        if (!dir) return std::nullopt;
        host = *dir;
    }
    std::string pattern = host + (host.back() == '/' ? "" : "/") + ".gxXXXXXX";
    // mkostemp writes the chosen letters into pattern in place, so name_of below returns the real
    // file name.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ::close(fd);
    std::string dos(dos_directory);
    // Adds a separator only where one is lacking: "TMP" becomes "TMP\" before the name, while an
    // empty directory yields the bare name.
    if (!dos.empty() && dos.back() != '\\' && dos.back() != '/') dos += '\\';
    return dos + name_of(pattern);
}

}  // namespace platform
