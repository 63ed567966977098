// A play of the batter reaching base, run through the play dispatch with
// the real routines and the computer managing both sides: the fixture,
// the runners, the outs before the play and the texts with the players'
// names filled in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "support/fake_manager.h"
#include "support/harness.h"

namespace gxtest {

struct SinglePlay {
    Fixture fx;
    FakeManager manager;

    SinglePlay() {
        install_play_routines();
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
        status->trace_on = 0;  // no pre-pitch scene
    }

    // Runners: slot base + 1 of the batting order on each base of `mask`
    // (1 first, 2 second, 4 third), with the letters of `letters`
    // (third, second, first; blank: 'N').
    void runners(int mask, const char* letters = "NNN") {
        for (int base = 3; base >= 1; --base)
            if (mask & (1 << (base - 1))) {
                char letter = letters[3 - base];
                fx.put_runner(base, base + 1, letter == ' ' ? 'N' : letter);
            }
    }
    // Outs made earlier in the inning, booked as the invariants expect.
    static void prior_outs(int n) {
        for (int i = 0; i < n; ++i) record_out(2);
        status->play_outs = 0;
        status->handled[2] = 0;
    }
    void play(int code, int fielder) {
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(fielder);
        narrate_play();
        fx.check();
    }
    // Draws in order: (faces, roll value 0..faces-1).
    void script(const std::vector<std::pair<int, int>>& draws) {
        for (auto [n, k] : draws) fx.die.push_roll(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(k));
    }

    PLAYER* on(int base) const { return Base[base]->player; }
    // Slot k of the batting order (0: nobody).
    PLAYER* runner(int k) { return k ? fx.batting().player(k) : nullptr; }
    const char* name_at(int position) { return player_last_name(fx.fielding().player(position)); }

    // {B} batter, {P} pitcher, {1}..{9} the fielders by position.
    std::string fill(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
                char c = text[i + 1];
                if (c == 'B') out += player_last_name(fx.batter());
                else if (c == 'P') out += player_last_name(fx.pitcher());
                else out += name_at(c - '0');
                i += 2;
                continue;
            }
            out += text[i];
        }
        return out;
    }
    std::vector<std::string> texts() const { return fx.sink.texts(); }
    std::string first_line() const {
        std::vector<std::string> all = texts();
        return all.empty() ? "" : all.front();
    }
    bool said(const std::string& text) { return fx.sink.has(fill(text)); }
    std::string tag() const { return fx.sink.tags.empty() ? "" : fx.sink.tags.back(); }
};

}  // namespace gxtest
