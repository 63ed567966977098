// File streams over stdio, opened through the DOS path resolution.

#include "platform/dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <utility>

#include "platform/dospath.h"

namespace platform {
namespace {

// Wraps stdio streams in movable owners that are opened by DOS path and remember write failures.
// The shared base opens, moves and closes the stream; the binary class adds free switching between
// reading and writing, while the text reader folds line ends and stops at the Ctrl-Z byte. A
// failed open yields an object without a stream, whose operations then report failure or end of
// data. Writes are buffered, so the outcome is known only after flush or close, and a failure
// stays recorded until close.
constexpr int ctrl_z = 0x1A;

// Both halves must agree: the flags do the creating and truncating, because fdopen does neither,
// and the text tells stdio which directions to allow.
struct ModeText {
    int flags;
    const char* stdio_mode;
};

ModeText mode_text(FileMode mode) {
    switch (mode) {
        case FileMode::read: return {O_RDONLY, "rb"};
        case FileMode::write: return {O_WRONLY | O_CREAT | O_TRUNC, "wb"};
        case FileMode::append: return {O_WRONLY | O_CREAT | O_APPEND, "ab"};
        case FileMode::update: return {O_RDWR, "r+b"};
        case FileMode::create_update: return {O_RDWR | O_CREAT | O_TRUNC, "w+b"};
    }
    // Reached only by a value outside the enumeration; reading is the choice that changes no file.
    return {O_RDONLY, "rb"};
}

int whence_of(SeekFrom from) {
    switch (from) {
        case SeekFrom::start: return SEEK_SET;
        case SeekFrom::current: return SEEK_CUR;
        case SeekFrom::end: return SEEK_END;
    }
    return SEEK_SET;
}

// Reads up to limit - 1 characters from `next` (-1 at the end), stopping
// after a line feed.
template <typename Next>
std::optional<std::string> line_from(std::size_t limit, Next next) {
    // The limit counts a terminator, as fgets does, so below 2 there is no room for a character.
    // With limit 5, "abcdef\n" comes back as "abcd" and then "ef\n".
    if (limit <= 1) return std::nullopt;
    std::string line;
    while (line.size() < limit - 1) {
        int c = next();
        if (c < 0) break;
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    // No characters at all means the end of input; an empty line still holds its line feed and is
    // returned.
    if (line.empty()) return std::nullopt;
    return line;
}

}  // namespace

DosStream::DosStream(DosStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      at_end_(other.at_end_),
      write_failed_(std::exchange(other.write_failed_, false)) {}

DosStream& DosStream::operator=(DosStream&& other) noexcept {
    // Without this test a self-move would close the stream it is meant to keep. The close result
    // of the old stream is dropped, so call close first where it matters.
    if (this != &other) {
        close();
        file_ = std::exchange(other.file_, nullptr);
        at_end_ = other.at_end_;
        write_failed_ = std::exchange(other.write_failed_, false);
    }
    return *this;
}

DosStream::~DosStream() {
    // A destructor cannot report a failed final flush; callers who need to know call close
    // themselves.
    if (file_) std::fclose(file_);
}

bool DosStream::open_stream(std::string_view dos_path, FileMode mode) {
    ModeText text = mode_text(mode);
    int fd = dos_open(dos_path, text.flags);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, text.stdio_mode);
    // fdopen takes over the descriptor only when it succeeds; on failure it must be closed here or
    // it would leak.
    if (!file_) ::close(fd);
    return file_ != nullptr;
}

bool DosStream::close() {
    bool ok = !write_failed_;
    // fclose writes out what is still buffered, so a full disk may first show up here. The stream
    // is gone even on failure, hence the pointer is cleared either way.
    if (file_ && std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    write_failed_ = false;
    return ok;
}

BinaryFile BinaryFile::open(std::string_view dos_path, FileMode mode) {
    BinaryFile file;
    file.open_stream(dos_path, mode);
    return file;
}

void BinaryFile::before_read() {
    // C requires a positioning call between writing and reading on an update stream. Seeking by 0
    // meets that without moving, and is skipped between two reads.
    if (last_was_write_) std::fseek(file_, 0, SEEK_CUR);
    last_was_write_ = false;
    last_was_read_ = true;
}

void BinaryFile::before_write() {
    if (last_was_read_) std::fseek(file_, 0, SEEK_CUR);
    last_was_read_ = false;
    last_was_write_ = true;
}

std::size_t BinaryFile::read(void* buffer, std::size_t size) {
    if (!file_ || size == 0) return 0;
    before_read();
    std::size_t got = std::fread(buffer, 1, size, file_);
    // A short count may also come from a read error, which does not mark the end.
    if (got < size && std::feof(file_)) at_end_ = true;
    return got;
}

bool BinaryFile::read_exact(void* buffer, std::size_t size) { return read(buffer, size) == size; }

int BinaryFile::read_byte() {
    if (!file_) return -1;
    before_read();
    int c = std::getc(file_);
    if (c == EOF && std::feof(file_)) at_end_ = true;
    return c == EOF ? -1 : c;
}

std::optional<std::string> BinaryFile::read_line(std::size_t limit) {
    if (!file_) return std::nullopt;
    return line_from(limit, [this] { return read_byte(); });
}

bool BinaryFile::write(const void* data, std::size_t size) {
    if (!file_) return false;
    if (size == 0) return !write_failed_;
    before_write();
    if (std::fwrite(data, 1, size, file_) != size) write_failed_ = true;
    return !write_failed_;
}

bool BinaryFile::flush() {
    if (!file_) return false;
    if (std::fflush(file_) != 0) write_failed_ = true;
    return !write_failed_;
}

bool BinaryFile::seek(long offset, SeekFrom from) {
    if (!file_ || std::fseek(file_, offset, whence_of(from)) != 0) return false;
    at_end_ = false;
    // The seek itself satisfies the rule for changing direction, so neither before_read nor
    // before_write needs another one.
    last_was_read_ = last_was_write_ = false;
    return true;
}

long BinaryFile::tell() { return file_ ? std::ftell(file_) : -1; }

long BinaryFile::size() {
    if (!file_) return -1;
    // fstat sees only what has reached the system, so buffered bytes are flushed first or the size
    // would come out too small.
    if (last_was_write_ && std::fflush(file_) != 0) write_failed_ = true;
    struct stat st;
    if (::fstat(::fileno(file_), &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

TextReader TextReader::open(std::string_view dos_path) {
    TextReader reader;
    reader.open_stream(dos_path, FileMode::read);
    return reader;
}

int TextReader::get() {
    // Checked before the end flag, so a character given back after the end was met is still
    // returned.
    if (pushed_ >= 0) return std::exchange(pushed_, -1);
    if (ended_ || !file_) return -1;
    int c = std::getc(file_);
    if (c == EOF || c == ctrl_z) {
        // The end is remembered, so bytes behind a Ctrl-Z stay unread on later calls.
        ended_ = at_end_ = true;
        return -1;
    }
    if (c != '\r') return c;
    int after = std::getc(file_);
    if (after == '\n') return '\n';
    // A carriage return counts as part of a line end only before a line feed. Otherwise the byte
    // read ahead goes back: "a\rb" gives a, \r, b, while "a\r\nb" gives a, \n, b.
    if (after != EOF) std::ungetc(after, file_);
    return '\r';
}

void TextReader::unget(int c) {
    // Holds one character; a second call before get replaces the first. Negative values are
    // ignored, so giving back the end mark does nothing. The mask keeps the value within 0..255,
    // clear of the -1 that means empty.
    if (c >= 0) pushed_ = c & 0xFF;
}

std::optional<std::string> TextReader::read_line(std::size_t limit) {
    return line_from(limit, [this] { return get(); });
}

TextWriter TextWriter::open(std::string_view dos_path, FileMode mode) {
    TextWriter writer;
    // Any other mode leaves the writer without a stream, the same result as a failed open.
    if (mode == FileMode::write || mode == FileMode::append) writer.open_stream(dos_path, mode);
    return writer;
}

bool TextWriter::write(std::string_view text) {
    if (!file_) return false;
    // Bytes go out unchanged, with no carriage return added before a line feed.
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) write_failed_ = true;
    return !write_failed_;
}

bool TextWriter::print(const char* format, ...) {
    if (!file_) return false;
    va_list args;
    va_start(args, format);
    if (std::vfprintf(file_, format, args) < 0) write_failed_ = true;
    va_end(args);
    // Reports earlier failures too, so a caller may check just the last of several prints.
    return !write_failed_;
}

bool TextWriter::flush() {
    if (!file_) return false;
    if (std::fflush(file_) != 0) write_failed_ = true;
    return !write_failed_;
}

}  // namespace platform
