/*
 * Moves whole files between disk and memory: raw bytes up to a limit, text through the DOS text
 * reader, and writes by atomic replacement. Each function turns away an empty path first. The
 * readers answer a failure with nullopt, which keeps an empty file distinct from one that did not
 * open.
 */
#include "common/files/filebytes.h"

#include <algorithm>

#include "platform/dosfile.h"

std::optional<std::string> read_file_bytes(std::string_view dos_path, std::size_t limit) {
    if (dos_path.empty()) return std::nullopt;
    platform::BinaryFile file = platform::BinaryFile::open(dos_path, platform::FileMode::read);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < limit) {
        // The min keeps the total within limit: for 5000, a full first read of 4096 leaves at most
        // 904 for the next.
        const std::size_t n = file.read(buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (n == 0) break;
        bytes.append(buffer, n);
    }
    // A read that stopped short of the end is an error, not a shorter file.
    const bool whole = bytes.size() >= limit || file.at_end();
    file.close();
    if (!whole) return std::nullopt;
    return bytes;
}

std::optional<std::string> read_file_text(std::string_view dos_path) {
    if (dos_path.empty()) return std::nullopt;
    platform::TextReader file = platform::TextReader::open(dos_path);
    if (!file) return std::nullopt;
    std::string text;
    for (int c = file.get(); c >= 0; c = file.get()) text += static_cast<char>(c);
    file.close();
    return text;
}

platform::FileResult write_file_bytes(std::string_view dos_path, std::string_view bytes) {
    if (dos_path.empty()) return {false, "no file name to write"};
    return platform::atomic_replace(dos_path, bytes);
}
