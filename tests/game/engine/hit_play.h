// One play of the hit and force-play routines through the play dispatch:
// the fixture with the real entries, both sides managed by the computer,
// runners by a mask (bit 0 first, 1 second, 2 third; slot base + 1 on
// each), the die scripted draw by draw.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/gamestate.h"
#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "support/fake_manager.h"
#include "support/harness.h"

namespace gxtest {

// A draw of the script: roll(n) = value.
struct Roll {
    std::uint32_t n;
    std::uint32_t value;
};
// d(n) = k.
inline Roll dv(std::uint32_t n, std::uint32_t k) { return {n, k - 1}; }

// Flags a runner's move told while the batter has no hit booked yet.
class HitOrderSink : public NarrationSink {
public:
    bool hit_expected = false;
    bool moved_before_hit = false;
    void piece(TellKind kind, bool newline, bool highlight, const std::string& text) override {
        bool runner_move = text == "SCORES " || text.find(" goes from ") != std::string::npos || text == "SAFE ";
        if (hit_expected && runner_move && current_batter && current_batter->player->stats->h() == 0)
            moved_before_hit = true;
        NarrationSink::piece(kind, newline, highlight, text);
    }
};

struct HitPlay {
    Fixture fx;
    FakeManager manager;

    HitPlay(int code, int fielder, int bases = 0, char letter = 'N') {
        install_play_routines();
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
        status->trace_on = 0;
        for (int base = 1; base <= 3; ++base)
            if (bases & (1 << (base - 1))) fx.put_runner(base, base + 1, letter);
        aim(code, fielder);
    }
    void aim(int code, int fielder) {
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(fielder);
    }
    void script(const std::vector<Roll>& rolls) {
        for (const Roll& r : rolls) fx.die.push_roll(r.n, r.value);
    }
    // Outs made earlier in the inning, booked as the invariants expect.
    void prior_outs(int n) {
        for (int i = 0; i < n; ++i) record_out(2);
        status->play_outs = 0;
        status->handled[2] = 0;
    }
    // The play, the invariants, and every scripted draw used.
    void play() {
        narrate_play();
        fx.check();
        EXPECT_TRUE(fx.die.empty()) << fx.die.left() << " draws left";
    }
    std::vector<std::string> lines() const { return fx.sink.texts(); }
    std::string first_line() const {
        auto all = lines();
        return all.empty() ? std::string() : all.front();
    }
    bool said(const std::string& text) const { return fx.sink.has(text); }
    // The highlighted whole lines, in order.
    std::vector<std::string> loud_lines() const {
        std::vector<std::string> out;
        for (const Line& line : fx.sink.lines)
            if (line.highlights.size() == 1 && line.highlights.front() == line.text) out.push_back(line.text);
        return out;
    }
    PLAYER* on(int base) const { return Base[base]->player; }
};

}  // namespace gxtest
