// The long flies, wall drives, plays at the plate, the held runner and the
// pickoff over every base situation and out count each can arise in, with
// the platform die: the invariants, one at-bat or sacrifice fly per plate
// appearance (none on a pickoff), the hit booked before a runner moves,
// the trouble count, and tags only in the play window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/gamestate.h"
#include "game/engine/table.h"
#include "platform/random.h"
#include "support/harness.h"
#include "support/scoped_game.h"
#include "tests/game/engine/hit_play.h"

using namespace gxtest;

namespace {

// Walks each index below kRoutineCount after installation and collects the names that have no
// entry, in index order. The comparison is exact, so the test fails when one of the four gains an
// entry and also when any other routine loses its own.
TEST(Registration, OnlyTheLaterPlaysStayEmpty) {
    ScopedRoutineTable table;
    install_play_routines();
    std::vector<std::string> empty;
    for (int i = 0; i < kRoutineCount; ++i)
        if (!routine_entry(static_cast<Routine>(i))) empty.push_back(routine_name(static_cast<Routine>(i)));
    EXPECT_EQ(empty, (std::vector<std::string>{"resolve_misplay", "resolve_unusual_play", "send_runners_on_hit_and_run",
                                               "set_runner_instruction"}));
}

// One bit per base, so a mask is a sum: runners on first and third make 1 + 4 = 5, and 7 is bases
// loaded. The sweep counts through masks 0 to 7.
constexpr int kFirst = 1, kSecond = 2, kThird = 4;
constexpr int kStartTrouble = 3;

// Where the card and the double-play rule lead to each code: the base
// masks and the highest out count.
struct Code {
    int code;
    std::vector<int> fielders;
    // Filters the eight base masks; a mask it rejects is skipped for the code, not expected to
    // fail.
    bool (*arises)(int bases);
    // Inclusive, since the loop runs to outs <= max_outs: 1 covers none out and one out, 2 covers
    // every out count.
    int max_outs;
    bool hit;
    bool plate_appearance;
};

bool anywhere(int) { return true; }
bool first_taken(int bases) { return (bases & kFirst) != 0; }
// Accepts masks 4, 5 and 6: third is occupied and at least one other base is open.
bool third_not_loaded(int bases) { return (bases & kThird) != 0 && bases != 7; }
bool first_and_third(int bases) { return bases == (kFirst | kThird); }
bool loaded(int bases) { return bases == 7; }

// Must be called after the play, because codes 50 and 56 lower the count only if the batter was
// charged with a double play. From a start of 3, such a play ends at 2, while codes 116 and 118
// end at 5 whatever the batter's line shows.
int trouble_change(int code, const PLAYER* batter) {
    switch (code) {
    case 116:
    case 118: return 2;
    case 56: return batter->stats->dp() ? -1 : 0;
    case 50: return batter->stats->dp() ? -1 : 0;
    default: return 0;
    }
}

TEST(DispatchSweep, LongFliesWallDrivesAndPlaysAtThePlate) {
    const Code codes[] = {
        {16, {1}, first_taken, 2, false, false},
        {26, {1, 2, 3, 4, 5, 6}, third_not_loaded, 1, false, true},
        {37, {7, 8, 9}, anywhere, 2, false, true},
        {38, {7, 8, 9}, anywhere, 2, false, true},
        {50, {1}, first_and_third, 1, false, true},
        {56, {1, 2, 3, 4, 5, 6}, loaded, 1, false, true},
        {57, {1, 2, 3, 4, 5, 6}, third_not_loaded, 1, false, true},
        {116, {7, 8, 9}, anywhere, 2, true, true},
        {118, {7, 8, 9}, anywhere, 2, true, true},
    };
    for (const Code& c : codes) {
        for (int fielder : c.fielders) {
            for (int bases = 0; bases < 8; ++bases) {
                // Code 26, for example, keeps three masks, which with six fielders, two out counts
                // and four seeds makes 144 plays.
                if (!c.arises(bases)) continue;
                for (int outs = 0; outs <= c.max_outs; ++outs) {
                    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
                        const std::string label = "code " + std::to_string(c.code) + " fielder " +
                                                  std::to_string(fielder) + " bases " + std::to_string(bases) +
                                                  " outs " + std::to_string(outs) + " seed " + std::to_string(seed);
                        SCOPED_TRACE(label);
                        // The held runner is conservative; others by the seed.
                        HitPlay p(c.code, fielder, bases, c.code == 26 ? 'C' : "ANC"[seed % 3]);
                        p.prior_outs(outs);
                        status->fatigue_count = kStartTrouble;
                        HitOrderSink sink;
                        sink.hit_expected = c.hit;
                        ScopedSink watched(&sink);
                        RecordingDie recording;
                        // Bases and outs add at most 7 * 3 + 2 = 23, less than the step of 613, so
                        // no two situations of one code and fielder share a seed. Seed 2 with mask
                        // 5 and one out gives 1226 + 16 = 1242.
                        platform::gen_seed(seed * 613 + static_cast<std::uint32_t>(bases * 3 + outs));
                        {
                            // The recording die is scoped to the play alone, after the generator
                            // has been seeded.
                            ScopedDie recorded(&recording);
                            narrate_play();
                        }
                        p.fx.check();
                        PLAYER* batter = p.fx.batter();
                        // Sums the four ways a plate appearance can be booked here, so a play
                        // booked twice, say as an at-bat and a sacrifice fly, shows up as 2.
                        const int booked = batter->stats->ab() + batter->stats->sf() + batter->stats->walks() +
                                           batter->stats->hb();
                        EXPECT_EQ(booked, c.plate_appearance ? 1 : 0);
                        EXPECT_EQ(batter->stats->h(), c.hit ? 1 : 0);
                        EXPECT_FALSE(sink.moved_before_hit);
                        EXPECT_EQ(status->fatigue_count, kStartTrouble + trouble_change(c.code, batter));
                        if (c.code != 16) {
                            // This has to stop the test, not just record a failure, because back()
                            // on an empty vector is undefined.
                            ASSERT_FALSE(sink.tags.empty());
                            EXPECT_EQ(sink.tags.back().front(), '[');
                        }
                        for (const std::string& line : sink.texts()) {
                            // rfind with position 0 returns 0 only if the line starts with the
                            // bracket, so this proves that no tag was printed among the narrated
                            // lines.
                            EXPECT_NE(line.rfind("[", 0), 0u) << line;
                            EXPECT_EQ(line.find("[Play: "), std::string::npos) << line;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
