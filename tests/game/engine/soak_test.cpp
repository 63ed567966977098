// Half-innings over many seeds with random cards and ratings: a driver in
// place of the play step and the Batting menu swings, steals, sends every
// runner, bunts or puts on the hit and run, picked by a generator of its
// own; the invariants hold after every play and every step, nothing
// stops, and a seed played again repeats its narration, draws and
// statistics.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "common/files/optionload.h"
#include "common/records/gamestate.h"
#include "common/records/options.h"
#include "game/control/pitcher_condition.h"
#include "game/control/playstep.h"
#include "game/engine/atbat.h"
#include "game/engine/bunts.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "game/engine/steals.h"
#include "platform/random.h"
#include "support/fake_manager.h"
#include "support/harness.h"
#include "support/play_game.h"
#include "support/scoped_game.h"

using namespace gxtest;

namespace {

// The seeds of the soak, and every how many a seed is played twice.
constexpr std::uint32_t kSeeds = 240;
constexpr std::uint32_t kReplayEvery = 4;
// A half-inning longer than this is a fault of its own.
constexpr int kMaxActions = 400;

using Gen = std::mt19937;

int pick(Gen& g, int low, int high) { return std::uniform_int_distribution<int>(low, high)(g); }

std::int16_t cell(int kind, int fielder) { return static_cast<std::int16_t>(kind | (fielder << 8)); }

// A batting-chart cell of any kind a card may hold but the unusual play,
// the misplay and the single with the batter caught stretching; X and Y
// only where `reroll` (columns 1..6 of a player who does not pitch).
std::int16_t chart_cell(Gen& g, bool reroll) {
    struct Kind {
        int kind, low, high;  // fielders low..high, 0..0 for none
    };
    static constexpr Kind kKinds[] = {
        {1, 0, 0},    {2, 0, 0},    {15, 1, 9},   {18, 1, 9},   {20, 1, 6},   {22, 1, 6},   {28, 1, 6},
        {30, 7, 9},   {31, 7, 9},   {32, 7, 9},   {33, 7, 9},   {34, 7, 9},   {55, 1, 6},   {80, 0, 0},
        {84, 0, 0},   {85, 0, 0},   {92, 3, 3},   {93, 1, 1},   {95, 1, 9},   {96, 1, 9},   {98, 7, 9},
        {101, 4, 6},  {102, 4, 6},  {103, 1, 6},  {104, 7, 9},  {105, 7, 9},  {106, 7, 9},  {114, 8, 8},
        {115, 7, 9},  {119, 7, 9},  {120, 7, 9},  {123, 7, 9},  {124, 7, 9},  {125, 7, 9},
    };
    constexpr int n = sizeof kKinds / sizeof kKinds[0];
    const Kind& k = kKinds[pick(g, reroll ? 0 : 2, n - 1)];
    std::int16_t value = cell(k.kind, pick(g, k.low, k.high));
    if (pick(g, 0, 15) == 0) value = static_cast<std::int16_t>(value | 0x1000);  // the injury mark
    return value;
}

// A digit of a pitching value: a chart column, strikeout, walk or hit by
// pitch.
int pitch_digit(Gen& g) { return pick(g, 1, 9); }

// A pitching value; 0 (the second column) only where `may_be_empty`.
std::int16_t pitching_value(Gen& g, bool may_be_empty) {
    switch (pick(g, may_be_empty ? 0 : 1, 9)) {
    case 0: return 0;
    case 1:
    case 2:
    case 3: return static_cast<std::int16_t>(pick(g, 1, 6));
    case 4: return static_cast<std::int16_t>(pick(g, 7, 9));
    case 5: return static_cast<std::int16_t>(10 * pick(g, 1, 7) + pick(g, 1, 6));
    case 6: return static_cast<std::int16_t>(-(10 * pitch_digit(g) + pitch_digit(g)));
    case 7: {
        const int family[] = {80, 90, 100, 160};
        return static_cast<std::int16_t>(family[pick(g, 0, 3)] + pitch_digit(g));
    }
    default: {
        switch (pick(g, 0, 3)) {
        case 0: return static_cast<std::int16_t>(110 + pick(g, 7, 9));
        case 1: return static_cast<std::int16_t>(120 + pick(g, 1, 6));
        case 2: return static_cast<std::int16_t>(130 + pick(g, 7, 9));
        default: return static_cast<std::int16_t>(140 + pick(g, 1, 9));
        }
    }
    }
}

// Ratings over their ranges; with `wild` the steal ratings and the bunt
// rating also outside them.
void rate(Gen& g, PLAYER* p, int position, bool pitches, bool wild) {
    for (int column = 1; column <= 8; ++column)
        for (int row = 0; row < kCardRows; ++row) {
            std::int16_t v = column <= 6 ? chart_cell(g, !pitches)
                             : pitches   ? pitching_value(g, column == 7)
                                         : chart_cell(g, false);
            p->card->set_cell(column, row, v);
        }
    FACTS* f = p->facts;
    f->bats() = static_cast<std::uint8_t>(pick(g, 0, 2));
    f->throws() = static_cast<std::uint8_t>(pick(g, 0, 1));
    f->hold() = static_cast<std::int8_t>(pick(g, -10, 10));
    f->goes() = static_cast<std::uint8_t>(pick(g, 0, 30));
    f->steals() = static_cast<std::uint8_t>(pick(g, 0, 21));
    f->sacrifice() = static_cast<std::uint8_t>(pick(g, 0, 30));
    f->speed() = static_cast<std::uint8_t>(pick(g, 0, 20));
    f->hit_and_run() = static_cast<std::uint8_t>(pick(g, 0, 2));
    DEFENSE* d = p->defense(position);
    d->range() = static_cast<std::uint8_t>(pick(g, 1, 9));
    d->arm() = static_cast<std::int8_t>(pick(g, -5, 5));
    d->error_rating() = static_cast<std::uint8_t>(pick(g, 0, 20));
    if (!wild) return;
    const int holds[] = {12, -128, 127, -11};
    const int goes[] = {31, 40, 255};
    const int steals[] = {22, 30, 255};
    const int arms[] = {-7, 6, -128, 127};
    if (pick(g, 0, 1)) f->hold() = static_cast<std::int8_t>(holds[pick(g, 0, 3)]);
    if (pick(g, 0, 1)) f->goes() = static_cast<std::uint8_t>(goes[pick(g, 0, 2)]);
    if (pick(g, 0, 1)) f->steals() = static_cast<std::uint8_t>(steals[pick(g, 0, 2)]);
    if (pick(g, 0, 1)) d->arm() = static_cast<std::int8_t>(arms[pick(g, 0, 3)]);
    if (pick(g, 0, 1)) f->sacrifice() = static_cast<std::uint8_t>(pick(g, 31, 255));
}

// Everything a replay must repeat.
std::string record(const Fixture& fx, const RecordingDie& die) {
    std::string out;
    for (const std::string& line : fx.sink.texts()) out += line + "\n";
    for (const Draw& d : die.log()) out += std::to_string(d.n) + ":" + std::to_string(d.result) + " ";
    out += "\n";
    out += sides_record(fx.home, fx.road);
    return out;
}

enum class Action { swing, steal, go, bunt, hit_and_run };

const char* action_name(Action a) {
    switch (a) {
    case Action::swing: return "swing";
    case Action::steal: return "steal";
    case Action::go: return "go";
    case Action::bunt: return "bunt";
    default: return "hit and run";
    }
}

struct HalfResult {
    std::string record;
    int plays = 0;
    int pitcher_removed = 0;
    bool stopped = false;
};

// One half-inning of `seed`.
HalfResult play_half(std::uint32_t seed) {
    HalfResult result;
    Fixture fx;
    FakeManager manager;
    RecordingDie die;
    ScopedDie recorded(&die);
    install_play_routines();
    decision->batting_mode = kComputerManages;
    decision->fielding_mode = kComputerManages;
    status->trace_on = 1;

    Gen g(seed);
    const bool wild = seed % 3 == 0;
    FLAGS flags{};
    FLAGS* flags_before = current_flags;
    const bool options = pick(g, 0, 3) != 0;
    flags.bytes[1] = static_cast<std::uint8_t>(pick(g, 0, 1));
    flags.bytes[2] = static_cast<std::uint8_t>(pick(g, 0, 1));
    current_flags = options ? &flags : nullptr;
    for (Team* t : {&fx.home, &fx.road})
        for (int k = 1; k <= 9; ++k) rate(g, t->player(k), k, k == 1, wild);
    // The half starts with the last batter before slot 1 of the order.
    current_batter = fx.batting().slot(9);
    status->at_bat_continues = 0;
    platform::gen_seed(seed * 7919u + 17u);

    auto check = [&](bool after_play_step, Action a) {
        for (const Breach& b : fx.checker.check(fx.home, fx.road, after_play_step))
            ADD_FAILURE() << "seed " << seed << " play " << result.plays << " (" << action_name(a) << ", code "
                          << status->play_code << "): invariant " << b.group << ": " << b.text;
    };

    try {
        for (int actions = 0; status->outs < 3; ++actions) {
            if (must_remove_pitcher()) break;
            if (actions == kMaxActions) {
                ADD_FAILURE() << "seed " << seed << ": the half-inning does not end";
                break;
            }
            bring_up_next_batter();
            reset_for_new_batter();
            manager.throws.clear();
            manager.advances.clear();
            for (int i = pick(g, 0, 3); i > 0; --i) manager.throws.push_back(static_cast<std::int16_t>(pick(g, 0, 4)));
            for (int i = pick(g, 0, 3); i > 0; --i) manager.advances.push_back(static_cast<std::int16_t>(pick(g, 0, 1)));

            Action a = static_cast<Action>(pick(g, 0, 4) == 0 ? pick(g, 1, 4) : 0);
            // A human's go with runners on first and third asks about each
            // runner, as his steal does: the computer's steal order instead.
            if (a == Action::go && Base[1]->player && !Base[2]->player && Base[3]->player) a = Action::steal;
            bool new_batter = true;
            switch (a) {
            case Action::swing:
                resolve_at_bat(pitcher_now_pitching, Base[0]);
                narrate_play();
                break;
            case Action::steal:
                attempt_steals(0, pick(g, 12, 14));
                resolve_steal_throws();
                status->at_bat_continues = 1;
                new_batter = false;
                break;
            case Action::go:
                attempt_steals_all();
                resolve_steal_throws();
                status->at_bat_continues = 1;
                new_batter = false;
                break;
            case Action::bunt:
                resolve_bunt(choose_bunt_type(pick(g, 0, 1) ? kDecisionSacrifice : kDecisionSqueeze));
                break;
            case Action::hit_and_run: {
                const bool first = Base[1]->player != nullptr;
                const bool loaded = first && Base[2]->player && Base[3]->player;
                if (first && !loaded) {
                    Base[1]->instruction = 'A';
                    if (Base[2]->player) Base[2]->instruction = 'A';
                    status->hit_and_run = 1;
                    resolve_at_bat(pitcher_now_pitching, Base[0]);
                    resolve_hit_and_run_play();
                } else {
                    status->at_bat_continues = 1;
                    new_batter = false;
                }
                break;
            }
            }
            ++result.plays;
            check(false, a);
            if (status->scoring_decision_pending) {
                status->scoring_decision_pending = 0;
                status->scoring_decision = 0;
            }
            count_consecutive_reached();
            std::int16_t r = 0;
            try {
                r = after_play();
            } catch (const FatalStop& stop) {
                // The pitcher must leave: the signal to the bullpen, which the
                // step does not have yet, ends the half.
                if (stop.condition != "signal_bullpen != NULL" || !must_remove_pitcher()) throw;
                ++result.pitcher_removed;
                break;
            }
            if (r == 0 && new_batter && !status->at_bat_continues) status->new_batter = 1;
            check(true, a);
            if (::testing::Test::HasFailure() || r != 0) break;
        }
    } catch (const FatalStop& stop) {
        ADD_FAILURE() << "seed " << seed << " play " << result.plays << ": stop \"" << stop.condition << "\" ("
                      << stop.module << " " << stop.line << ")";
        result.stopped = true;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "seed " << seed << " play " << result.plays << ": " << e.what();
        result.stopped = true;
    }
    current_flags = flags_before;
    result.record = record(fx, die);
    return result;
}

TEST(Soak, HalfInningsWithStealsBuntsAndTheHitAndRun) {
    const auto start = std::chrono::steady_clock::now();
    int halves = 0;
    int plays = 0;
    int removed = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        HalfResult first = play_half(seed);
        ++halves;
        plays += first.plays;
        removed += first.pitcher_removed;
        if (::testing::Test::HasFailure()) break;
        if (seed % kReplayEvery != 0) continue;
        HalfResult again = play_half(seed);
        ++halves;
        plays += again.plays;
        removed += again.pitcher_removed;
        EXPECT_EQ(first.record, again.record) << "seed " << seed << " replayed";
        if (::testing::Test::HasFailure()) break;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d halves (%d ended by the pitcher's removal), %d plays, %.2f s\n", halves, removed, plays,
                seconds);
}

}  // namespace
