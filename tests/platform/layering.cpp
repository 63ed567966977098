// The layer table and the include check.

#include "layering.h"

#include <fstream>
#include <regex>
#include <string_view>

namespace gxtest {

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view prefix;  // a folder with its slash, or a file
    int level;
};

constexpr int kProgramLevel = 9;
constexpr int kTopLevel = 10;

// Lowest first.  The programs share one level and never include each
// other; sample/, demo/, bench/ and the test support sit on top.
constexpr Layer kLayers[] = {
    {"platform/", 0},
    {"common/screen/", 1},
    {"common/input/", 2},
    {"common/dialog/", 3},
    {"common/records/", 4},
    {"common/files/", 5},
    {"game/engine/", 6},
    {"game/control/", 7},
    {"game/manager/", 8},
    {"kelvane/", kProgramLevel},
    {"ledgin/", kProgramLevel},
    {"tallyrun/", kProgramLevel},
    {"gxsched/", kProgramLevel},
    {"gxopts/", kProgramLevel},
    {"gxfilevw/", kProgramLevel},
    {"titlepic/", kProgramLevel},
    {"sample/", kTopLevel},
    {"demo/", kTopLevel},
    {"bench/", kTopLevel},
    {"tests/", kTopLevel},
};

// A file directly in game/ (the game program's main and its own headers).
bool game_program_file(const std::string& path) {
    return path.starts_with("game/") && path.find('/', 5) == std::string::npos;
}

}  // namespace

int layer_of(const std::string& path) {
    if (game_program_file(path)) return kProgramLevel;
    for (const Layer& l : kLayers)
        if (path.starts_with(l.prefix)) return l.level;
    return -1;
}

std::string program_of(const std::string& path) {
    if (game_program_file(path)) return "game";
    if (layer_of(path) != kProgramLevel) return "";
    return path.substr(0, path.find('/'));
}

std::vector<LayerBreak> check_layers(const fs::path& root, int* checked) {
    static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<LayerBreak> breaks;
    int count = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        if (it->is_directory()) {
            if (it.depth() == 0 && (name == "tests" || name == "build")) it.disable_recursion_pending();
            if (name.starts_with(".")) it.disable_recursion_pending();
            continue;
        }
        const std::string ext = p.extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++count;
        const std::string file = fs::relative(p, root).generic_string();
        const int own = layer_of(file);
        if (own < 0) {
            breaks.push_back({file, "", "the source is in no layer of the table"});
            continue;
        }
        std::ifstream in(p);
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, include_line)) continue;
            std::string target = m[1].str();
            // An include beside the source (no folder of the root) is the
            // source's own folder.
            if (!fs::exists(root / target) && fs::exists(p.parent_path() / target))
                target = fs::relative(p.parent_path() / target, root).generic_string();
            const int level = layer_of(target);
            if (level < 0)
                breaks.push_back({file, m[1].str(), "the include is in no layer of the table"});
            else if (level > own)
                breaks.push_back({file, m[1].str(), "the include points to a higher layer"});
            else if (level == kProgramLevel && own == kProgramLevel && program_of(target) != program_of(file))
                breaks.push_back({file, m[1].str(), "the include points to a sibling program"});
        }
    }
    if (checked) *checked = count;
    return breaks;
}

}  // namespace gxtest
