// File streams on DOS path texts (resolved as dospath.h says).
//
// BinaryFile: bytes as they are, exact reads that report a short read,
// line reads that keep the line feed, seek/tell/size, checked writes.
// TextReader: a DOS text file read as text: "\r\n" and "\n" both end a
// line (read as "\n"), Ctrl-Z (0x1A) ends the text, one character can be
// pushed back.  TextWriter: text written as given, "\n" ending a line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileMode {
    read,          // existing file, reading
    write,         // created or truncated, writing
    append,        // created when missing, writing at the end
    update,        // existing file, reading and writing
    create_update  // created or truncated, reading and writing
};

enum class SeekFrom { start, current, end };

// Base of the streams: the open stream, moving and closing.
class DosStream {
public:
    DosStream() = default;
    DosStream(const DosStream&) = delete;
    DosStream& operator=(const DosStream&) = delete;
    DosStream(DosStream&& other) noexcept;
    DosStream& operator=(DosStream&& other) noexcept;
    ~DosStream();

    bool is_open() const { return file_ != nullptr; }
    explicit operator bool() const { return is_open(); }
    // True after a read met the end of the file (or of the text).
    bool at_end() const { return at_end_; }
    // Flushes and closes; false when a write, the flush or the close failed.
    bool close();

protected:
    bool open_stream(std::string_view dos_path, FileMode mode);

    std::FILE* file_ = nullptr;
    bool at_end_ = false;
    bool write_failed_ = false;
};

class BinaryFile : public DosStream {
public:
    static BinaryFile open(std::string_view dos_path, FileMode mode);

    // Bytes read: fewer than `size` at the end of the file or on an error.
    std::size_t read(void* buffer, std::size_t size);
    // False when fewer than `size` bytes could be read (the bytes read are
    // in the buffer, the rest of it is left as it was).
    bool read_exact(void* buffer, std::size_t size);
    int read_byte();  // 0..255, or -1 at the end
    // At most limit - 1 bytes, stopping after a line feed (kept); nullopt
    // when nothing could be read (limit 0 or 1 reads nothing).
    std::optional<std::string> read_line(std::size_t limit);

    bool write(const void* data, std::size_t size);  // false unless all written
    bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }
    bool flush();

    bool seek(long offset, SeekFrom from = SeekFrom::start);  // false on failure
    long tell();   // -1 on failure
    long size();   // bytes in the file, -1 on failure

private:
    void before_read();
    void before_write();
    bool last_was_write_ = false;
    bool last_was_read_ = false;
};

class TextReader : public DosStream {
public:
    static TextReader open(std::string_view dos_path);

    int get();             // next character, -1 at the end of the text
    void unget(int c);     // one character back (a second replaces the first)
    // At most limit - 1 characters (a dropped carriage return not counted),
    // stopping after "\n" (kept); nullopt when nothing could be read.
    std::optional<std::string> read_line(std::size_t limit);

private:
    int pushed_ = -1;
    bool ended_ = false;  // Ctrl-Z or the end was met
};

class TextWriter : public DosStream {
public:
    // mode: FileMode::write or FileMode::append.
    static TextWriter open(std::string_view dos_path, FileMode mode);

    bool write(std::string_view text);
    bool print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool flush();
    // The stream for code that prints through stdio; stays owned here.
    std::FILE* stream() { return file_; }
};

}  // namespace platform
