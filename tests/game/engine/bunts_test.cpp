// Bunts and squeeze plays through the fixture: the bunt kind from the base
// situation, the bunt tables, the pitcher's card before the bunt, and every
// result with its narration, its draws (the strict die holds exactly what a
// case may draw) and its bookkeeping under the invariant checker.

#include "game/engine/bunts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/files/optionload.h"
#include "common/input/keys.h"
#include "common/screen/window.h"
#include "game/engine/booking.h"
#include "game/engine/routines.h"
#include "game/engine/table.h"
#include "support/fake_manager.h"
#include "support/harness.h"
#include "support/keys_script.h"

using namespace gxtest;

namespace {

// The batter: slot 7 of the road team (not the pitcher); runners are slots
// 2..4 on first, second and third.
constexpr int kBatter = 7;

// The game's options while a test lives (grass or not).
class ScopedGrass {
public:
    explicit ScopedGrass(bool grass) : before_(current_flags) {
        flags_.bytes[1] = grass ? 1 : 0;
        current_flags = &flags_;
    }
    ~ScopedGrass() { current_flags = before_; }
    ScopedGrass(const ScopedGrass&) = delete;
    ScopedGrass& operator=(const ScopedGrass&) = delete;

private:
    FLAGS flags_;
    FLAGS* before_;
};

struct Draw1 {
    std::uint32_t n;
    std::uint32_t k;
    bool is_d;
};
[[maybe_unused]] Draw1 R(std::uint32_t n, std::uint32_t k) { return {n, k, false}; }
Draw1 D(std::uint32_t n, std::uint32_t k) { return {n, k, true}; }

struct Bunt {
    Fixture fx;
    FakeManager manager;
    explicit Bunt(bool real_entries = true) {
        if (real_entries) install_play_routines();
        status->trace_on = 0;
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
        fx.set_batter(kBatter);
        for (int p = 1; p <= 9; ++p) rating(p)->range() = 5;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    DEFENSE* rating(int p) { return fielder(p)->defense(p); }
    FACTS* batter_facts() { return fx.batter()->facts; }
    PLAYER* runner(int k) { return fx.batting().player(k); }
    void runners(int mask) {
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) fx.put_runner(base, base + 1, 'A');
    }
    void outs(int n) {
        for (int i = 0; i < n; ++i) record_out(2);
        status->play_outs = 0;
        status->handled[2] = 0;
    }
    void script(const std::vector<Draw1>& draws) {
        for (const Draw1& x : draws) {
            if (x.is_d) fx.die.push_d(x.n, x.k);
            else fx.die.push_roll(x.n, x.k);
        }
    }
    // The pitcher's card gives `value` on every row.
    void pitch_value(std::int16_t value) { Fixture::uniform_column(fx.pitcher(), 7, value); }
    std::vector<std::string> lines() const { return fx.sink.texts(); }
    bool said(const std::string& text) const { return fx.sink.has(text); }
    std::string cell() const { return current_batter->scoresheet ? current_batter->scoresheet : ""; }
    STATS& bat() { return *fx.batter()->stats; }
    PSTATS& pit() { return *fx.pitcher()->pstats; }
};

[[maybe_unused]] std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + " | ";
    return out;
}

// ---- the bunt kind -----------------------------------------------------

struct KindRow {
    int mask;      // bases occupied, bit 0 first
    int decision;  // 0 human, 20, 21
    const char* keys;
    int kind;
    bool asked;
};

TEST(ChooseBuntType, ByBasesAndDecision) {
    const std::vector<KindRow> rows = {
        {0, 0, "S", 1, false}, {1, 0, "S", 1, false}, {2, 0, "S", 2, false}, {3, 0, "S", 2, false},
        {4, 0, "S", 3, false}, {6, 0, "S", 3, false}, {7, 0, "S", 3, false}, {5, 0, "S", 3, true},
        {5, 0, "s", 3, true},  {5, 0, "b", 1, true},  {5, 0, "x", 1, true},  {5, 0, "\r", 1, true},
        {0, 20, "", 1, false}, {1, 21, "", 1, false}, {2, 21, "", 2, false}, {3, 20, "", 2, false},
        {4, 20, "", 3, false}, {6, 20, "", 3, false}, {7, 20, "", 3, false}, {5, 20, "", 1, false},
        {5, 21, "", 3, false}, {5, 30, "", 3, false},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE("bases " + std::to_string(row.mask) + " decision " + std::to_string(row.decision) +
                     " keys " + row.keys);
        gxtest::Run run = run_script(row.keys, [&] {
            Bunt b;
            screen_output = 1;
            set_key_hook(snapshot_hook);
            b.runners(row.mask);
            return std::to_string(choose_bunt_type(row.decision));
        });
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, std::to_string(row.kind));
        ASSERT_EQ(run.screens.size(), row.asked ? 1u : 0u);
        if (row.asked) {
            bool shown = false;
            for (int y = 1; y <= 25; ++y)
                shown = shown || run.screens[0].row(y).find("Squeezing or bunting the runner to second [s|b]?") !=
                                     std::string::npos;
            EXPECT_TRUE(shown);
        }
    }
}

// ---- the bunt tables ---------------------------------------------------

struct LookRow {
    const char* name;
    int kind;
    int die;
    int sacrifice;
    bool grass;
    std::function<void(Bunt&)> setup;
    int error_die;  // 0: no second die
    int fielder;
    int result;
};

TEST(LookUpBunt, Rows) {
    const std::vector<LookRow> rows = {
        {"row 30 on grass: 20 + 8 + 2", 1, 20, 8, true, [](Bunt& b) { b.rating(5)->range() = 9; }, 0, 5, 94},
        {"held at 30 on grass", 2, 20, 9, true, [](Bunt& b) { b.rating(5)->range() = 9; }, 0, 5, 94},
        {"held at 30 without grass, a byte rating", 3, 20, 200, false, [](Bunt& b) { b.rating(5)->range() = 9; },
         0, 5, 99},
        {"grass adds two rows", 1, 20, 0, true, [](Bunt&) {}, 0, 5, 94},
        {"row 1 is no play", 1, 1, 0, false, [](Bunt&) {}, 0, 0, 0},
        {"row 2 first baseman range 3 at normal depth: B", 1, 2, 0, false,
         [](Bunt& b) { b.rating(3)->range() = 3; }, 0, 3, 24},
        {"row 2 first baseman range 6 playing in: A", 1, 2, 0, false,
         [](Bunt& b) {
             b.rating(3)->range() = 6;
             b.rating(3)->positioning() = 1;
         },
         0, 3, 58},
        {"row 2 first baseman range 5 holding the runner (not in): B", 1, 2, 0, false,
         [](Bunt& b) {
             b.rating(3)->range() = 5;
             b.rating(3)->positioning() = 4;
         },
         0, 3, 24},
        {"the pitcher keeps his range: 4 against 4", 1, 6, 0, false, [](Bunt& b) { b.rating(1)->range() = 4; }, 0,
         1, 24},
        {"the pitcher keeps his range: 4 against 5", 1, 6, 0, false, [](Bunt& b) { b.rating(1)->range() = 5; }, 0,
         1, 58},
        {"the catcher keeps his range: 5 against 5", 1, 10, 0, false, [](Bunt& b) { b.rating(2)->range() = 5; }, 0,
         2, 24},
        {"the catcher keeps his range: 5 against 6", 1, 10, 0, false, [](Bunt& b) { b.rating(2)->range() = 6; }, 0,
         2, 58},
        {"error row: the rating equals the die", 1, 11, 0, false,
         [](Bunt& b) { b.rating(5)->error_rating() = 10; }, 10, 5, 22},
        {"error row: the die above the rating", 1, 11, 0, false,
         [](Bunt& b) { b.rating(5)->error_rating() = 10; }, 11, 5, 91},
        {"squeeze error row to the pitcher", 3, 27, 0, false, [](Bunt& b) { b.rating(1)->error_rating() = 0; }, 1,
         1, 89},
        {"the rating adds to the die: row 20", 2, 10, 10, false, [](Bunt&) {}, 0, 3, 84},
    };
    for (const LookRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bunt b;
        ScopedGrass grass(row.grass);
        b.batter_facts()->sacrifice() = static_cast<std::uint8_t>(row.sacrifice);
        row.setup(b);
        b.script({D(20, static_cast<std::uint32_t>(row.die))});
        if (row.error_die) b.script({D(20, static_cast<std::uint32_t>(row.error_die))});
        EXPECT_EQ(look_up_bunt(row.kind), row.result);
        EXPECT_EQ(status->play_code, row.result);
        EXPECT_EQ(status->play_fielder, row.fielder);
        EXPECT_TRUE(b.fx.die.empty());
    }
}

TEST(LookUpBunt, NoOptionsIsNoGrass) {
    Bunt b;
    FLAGS* before = current_flags;
    current_flags = nullptr;
    b.script({D(20, 20)});
    EXPECT_EQ(look_up_bunt(1), 22);  // row 20: the first baseman, range 5 - 3 against 7
    EXPECT_EQ(status->play_fielder, 3);
    current_flags = before;
}

TEST(LookUpBunt, TracesTheDieOnTheBatterLine) {
    for (int die : {1, 9, 20}) {
        Bunt b;
        status->trace_on = 1;
        status->b_trace[0] = 0;
        b.script({D(20, static_cast<std::uint32_t>(die))});
        look_up_bunt(1);
        EXPECT_EQ(std::string(status->b_trace), std::to_string(die) + "|");
    }
}

}  // namespace
