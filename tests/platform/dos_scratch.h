// A fresh directory under the build tree's test-tmp, removed with all it
// holds at the end, with small helpers to lay out and read files.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gxtest {

namespace fs = std::filesystem;

class DosScratch {
public:
    DosScratch() {
        fs::path root = fs::path(GX_BIN_DIR).parent_path() / "test-tmp";
        fs::create_directories(root);
        std::string name = (root / "dos.XXXXXX").string();
        if (::mkdtemp(name.data())) path_ = fs::canonical(name);
    }
    ~DosScratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    DosScratch(const DosScratch&) = delete;
    DosScratch& operator=(const DosScratch&) = delete;

    const fs::path& path() const { return path_; }
    // The DOS text of the directory or of a name below it ("\a\b\NAME").
    std::string dos(const std::string& below = "") const {
        std::string text = path_.string();
        std::replace(text.begin(), text.end(), '/', '\\');
        if (!below.empty()) text += "\\" + below;
        return text;
    }
    void put(const std::string& name, const std::string& bytes) const {
        fs::path p = path_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool has(const std::string& name) const { return fs::exists(path_ / name); }
    // Every entry of a directory below, sorted.
    std::vector<std::string> names(const std::string& dir = "") const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path_ / dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path path_;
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
