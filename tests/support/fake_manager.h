// A computer manager for tests: answers from a script per operation,
// logs every call with the STATUS it saw, and lets a test make (or not
// make) the replacements.  It never draws from the game's die.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/gamestate.h"
#include "game/engine/manager_iface.h"
#include "support/scoped_game.h"

namespace gxtest {

// A computer manager that swings away, walks nobody, makes no change and
// logs nothing; installed by whoever uses it.
class QuietManager : public ComputerManager {
public:
    std::int16_t am_get_offensive_decision() override { return 10; }
    std::int16_t am_get_defensive_decision() override { return -1; }
    void am_make_defensive_substitutions() override {}
    std::int16_t am_change_pitchers(std::int16_t, std::int16_t) override { return 0; }
    void am_choose_pinch_runner(std::int16_t) override {}
    std::int16_t am_replace_disabled_batter() override { return 10; }
    PITCHER* am_pick_starting_pitcher(std::int16_t, std::int16_t) override { return nullptr; }
    LINEUP* am_pick_lineup(std::int16_t) override { return nullptr; }
    void load_game_managers() override {}
    void advance_manager_rotations() override {}
    void free_game_managers() override {}
    std::int16_t am_choose_throw() override { return 0; }
    std::int16_t am_decide_advance(std::int16_t, std::int16_t) override { return 0; }
};

struct ManagerCall {
    std::string name;
    STATUS seen;
};

class FakeManager : public ComputerManager {
public:
    // Installed while it lives; the manager before it is back at its end.
    FakeManager() : installed_(this) {}

    std::deque<std::int16_t> offense;   // default 10
    std::deque<std::int16_t> defense;   // default -1
    std::deque<std::int16_t> throws;    // default 0
    std::deque<std::int16_t> advances;  // default 0
    std::vector<ManagerCall> calls;
    // The base and nail chance of each am_decide_advance, in order.
    std::vector<std::pair<int, int>> advance_asks;

    // The replacements: empty hooks make no change.
    std::function<void()> on_defensive_substitutions;
    std::function<std::int16_t()> on_replace_disabled_batter;
    std::function<void(std::int16_t base)> on_choose_pinch_runner;
    std::function<std::int16_t(std::int16_t mode, std::int16_t flag)> on_change_pitchers;

    int count(const std::string& name) const {
        int n = 0;
        for (const ManagerCall& c : calls) n += c.name == name;
        return n;
    }

    std::int16_t am_get_offensive_decision() override { return answer("am_get_offensive_decision", offense, 10); }
    std::int16_t am_get_defensive_decision() override { return answer("am_get_defensive_decision", defense, -1); }
    void am_make_defensive_substitutions() override {
        log("am_make_defensive_substitutions");
        if (on_defensive_substitutions) on_defensive_substitutions();
    }
    std::int16_t am_change_pitchers(std::int16_t mode, std::int16_t flag) override {
        log("am_change_pitchers");
        return on_change_pitchers ? on_change_pitchers(mode, flag) : 0;
    }
    void am_choose_pinch_runner(std::int16_t base) override {
        log("am_choose_pinch_runner");
        if (on_choose_pinch_runner) on_choose_pinch_runner(base);
    }
    std::int16_t am_replace_disabled_batter() override {
        log("am_replace_disabled_batter");
        return on_replace_disabled_batter ? on_replace_disabled_batter() : 10;
    }
    PITCHER* am_pick_starting_pitcher(std::int16_t, std::int16_t) override {
        log("am_pick_starting_pitcher");
        return nullptr;
    }
    LINEUP* am_pick_lineup(std::int16_t) override {
        log("am_pick_lineup");
        return nullptr;
    }
    void load_game_managers() override { log("load_game_managers"); }
    void advance_manager_rotations() override { log("advance_manager_rotations"); }
    void free_game_managers() override { log("free_game_managers"); }
    std::int16_t am_choose_throw() override { return answer("am_choose_throw", throws, 0); }
    std::int16_t am_decide_advance(std::int16_t base, std::int16_t chance) override {
        advance_asks.emplace_back(base, chance);
        return answer("am_decide_advance", advances, 0);
    }

private:
    gxtest::ScopedManager installed_;

    void log(const char* name) { calls.push_back({name, status ? *status : STATUS{}}); }
    std::int16_t answer(const char* name, std::deque<std::int16_t>& script, std::int16_t fallback) {
        log(name);
        if (script.empty()) return fallback;
        std::int16_t v = script.front();
        script.pop_front();
        return v;
    }
};

}  // namespace gxtest
