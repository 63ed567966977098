// A fresh directory under the build tree's test-tmp, removed with all it
// holds at the end, with small helpers to lay out and read files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/tempdir.h"

namespace gxtest {

namespace fs = std::filesystem;

class DosScratch {
public:
    DosScratch() : dir_(fs::path(GX_BIN_DIR).parent_path() / "test-tmp", "dos") {}

    const fs::path& path() const { return dir_.path(); }
    // The DOS text of the directory or of a name below it ("\a\b\NAME").
    std::string dos(const std::string& below = "") const {
        std::string text = path().string();
        std::replace(text.begin(), text.end(), '/', '\\');
        if (!below.empty()) text += "\\" + below;
        return text;
    }
    void put(const std::string& name, const std::string& bytes) const {
        fs::path p = path() / name;
        fs::create_directories(p.parent_path());
        write_file(p, bytes);
    }
    std::string get(const std::string& name) const { return read_file(path() / name); }
    bool has(const std::string& name) const { return fs::exists(path() / name); }
    // Every entry of a directory below, sorted.
    std::vector<std::string> names(const std::string& dir = "") const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path() / dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    TempDir dir_;
};

// Runs a block with another current directory, restoring it at the end.
class InDirectory {
public:
    explicit InDirectory(const fs::path& dir) : saved_(fs::current_path()) { fs::current_path(dir); }
    ~InDirectory() {
        std::error_code ignored;
        fs::current_path(saved_, ignored);
    }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    fs::path saved_;
};

}  // namespace gxtest
