// Test support: a fresh temporary directory, removed with everything in
// it at the end (also when a test made it read-only), and small helpers
// for files and pipes.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gxtest {

namespace fs = std::filesystem;

class TempDir {
public:
    // A new directory named stem.XXXXXX below root (made when missing).
    explicit TempDir(const fs::path& root = "/tmp", const std::string& stem = "gxtest") {
        std::error_code ignored;
        fs::create_directories(root, ignored);
        std::string name = (root / (stem + ".XXXXXX")).string();
        if (::mkdtemp(name.data())) path_ = fs::canonical(name);
    }
    ~TempDir() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Everything until the end of the pipe, which it then closes.
inline std::string read_to_end(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

}  // namespace gxtest
