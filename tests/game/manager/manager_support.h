// Test support for the computer manager: a team directory in a scratch
// directory, a league of 25 index places and a manager built on them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/input/keys.h"
#include "common/records/league.h"
#include "common/records/paths.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/manager/manager.h"
#include "platform/console.h"
#include "support/dos_scratch.h"
#include "support/scoped_common.h"

namespace gxtest {

// The rows of the screen seen at each key wait; every key is Enter.
inline std::vector<std::string>& seen_rows() {
    static std::vector<std::string> rows;
    return rows;
}

inline std::int16_t enter_and_look(int) {
    for (int y = 1; y <= platform::kScreenHeight; ++y) {
        std::string row;
        for (int x = 1; x <= platform::kScreenWidth; ++x) row += static_cast<char>(platform::con_cell(x, y).ch);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        if (!row.empty()) seen_rows().push_back(row);
    }
    return KEY_ENTER;
}

inline bool seen(const std::string& text) {
    for (const std::string& row : seen_rows())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

class ManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        platform::con_reset();
        current_window = nullptr;
        screen_output = 0;
        seen_rows().clear();
        reset_component_mode();
        team.abbr = "ABC";
        team.dir = scratch.dos("ABC");
        std::filesystem::create_directories(scratch.path() / "ABC");
        league.roster_size = 25;
        for (int i = 0; i < 40; ++i) {
            index[i].id = i < 25 ? 1000 + 100 * i : 0;
            index[i].status = i < 25 ? IDX_ACTIVE : 0;
        }
    }
    void TearDown() override {
        screen_output = 0;
        reset_component_mode();
    }

    std::string mgr(const std::string& name = "ACE.MGR") const { return scratch.get("ABC/" + name); }
    void putMgr(const std::string& bytes, const std::string& name = "ACE.MGR") const { scratch.put("ABC/" + name, bytes); }
    // A quiet save of the manager; true when written.
    bool saveQuietly(GXManager& m) {
        StrategyBase::setMode(kModeQuiet);
        const bool ok = m.writeFile(false);
        StrategyBase::setMode(kModeLoaded);
        return ok;
    }

    DosScratch scratch;
    TEAMPATHS team;
    LEAGUE league;
    IDXENTRY index[40];
    ScopedKeyHook keys{enter_and_look};
};

}  // namespace gxtest
