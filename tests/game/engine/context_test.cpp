// The teams' facts the engine reads: managers' names by side and the home
// nickname, printed bounded by their fixed fields.

#include "game/engine/context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/records/league.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// A field filled to its last byte has no terminator; the next field follows.
template <std::size_t N>
void fill(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

TEST(EngineContext, ManagersByHalfAndTheHomeNickname) {
    const std::string full(32, 'M');
    struct Row {
        int half;
        const char* home_manager;
        const char* road_manager;
        std::string fielding;
        std::string batting;
    };
    const Row rows[] = {
        {kHalfTop, "Ruddle", "Abernathy", "Ruddle", "Abernathy"},
        {kHalfBottom, "Ruddle", "Abernathy", "Abernathy", "Ruddle"},
        {kHalfTop, "", "Abernathy", "", "Abernathy"},
        {kHalfBottom, full.c_str(), "", "", full},
    };
    for (const Row& row : rows) {
        Fixture fx;
        TEAM home{}, road{};
        fill(home.manager, row.home_manager);
        fill(road.manager, row.road_manager);
        fill(home.line3, "after the manager");
        fill(home.nickname, std::string(32, 'N').c_str());
        fill(home.park, "Park");
        home_team_facts = &home;
        road_team_facts = &road;
        fx.set_half(row.half);
        EXPECT_EQ(fielding_manager_name(), row.fielding) << row.half;
        EXPECT_EQ(batting_manager_name(), row.batting) << row.half;
        EXPECT_EQ(home_nickname(), std::string(32, 'N'));
    }
}

TEST(EngineContext, NoRecordsNoNames) {
    Fixture fx;
    EXPECT_EQ(fielding_manager_name(), "");
    EXPECT_EQ(batting_manager_name(), "");
    EXPECT_EQ(home_nickname(), "");
}

}  // namespace
