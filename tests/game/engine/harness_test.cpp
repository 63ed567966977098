// The harness itself: the die script, the narration sink and the
// invariant checker catch what they are there to catch.

#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/engine/booking.h"
#include "game/engine/runners.h"
#include "game/engine/scoresheet.h"
#include "platform/random.h"

using namespace gxtest;

namespace {

// For each pair of faces and result, the scripted die must make roll(n) return exactly k. No face
// count except 2 divides 32768 evenly, so most boundaries between results fall at rounded raw
// values.
TEST(HarnessDie, PushRollGivesTheSmallestRaw) {
    for (std::uint32_t n : {2u, 3u, 5u, 10u, 13u, 20u, 100u}) {
        for (std::uint32_t k = 0; k < n; ++k) {
            ScriptedDie die;
            die.push_roll(n, k);
            {
                gxtest::ScopedDie scripted(&die);
                EXPECT_EQ(roll(n), k);
            }
            // Rounded-up division gives the first raw value that scales to k. For n = 20 and k = 3
            // it is (98304 + 19) / 20 = 4916, while 4915 * 20 = 98300 is still short of 3 * 32768
            // = 98304. The largest product, 99 * 32768, fits easily in 32 bits.
            int raw = static_cast<int>((k * 32768u + n - 1) / n);
            // For k = 0 the raw value is 0 and has no predecessor to test.
            if (raw > 0) {
                EXPECT_LT(platform::gen_scale(raw - 1, n), k);
            }
        }
    }
    ScriptedDie die;
    die.push_d(10, 10);
    {
        gxtest::ScopedDie scripted(&die);
        EXPECT_EQ(d(10), 10u);
    }
    // d() counts from 1 but the log keeps the zero-based roll, so a 10 on ten faces is logged as
    // 9.
    EXPECT_EQ(die.log(), (std::vector<Draw>{{10, 9}}));
}

TEST(HarnessDie, WrongFaceCountAndDryQueueAreCaught) {
    ScriptedDie die;
    gxtest::ScopedDie scripted(&die);
    die.push_roll(20, 3);
    // The refused roll must leave the entry in the queue, because the next line still draws the 3
    // with the right face count. Only then is the queue dry, and the last roll throws for that
    // reason.
    EXPECT_THROW(roll(13), HarnessError);
    EXPECT_EQ(roll(20), 3u);
    EXPECT_THROW(roll(20), HarnessError);
}

TEST(HarnessDie, RecordingSourceLogsTheGenerator) {
    platform::gen_seed(77);
    RecordingDie recording;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    {
        gxtest::ScopedDie recorded(&recording);
        a = roll(20);
        b = d(6);
    }
    // Seeding again with the same value replays the sequence, so equal results show that the
    // recorder took its numbers from the generator and used up no extra draws.
    platform::gen_seed(77);
    EXPECT_EQ(platform::gen_roll(20), a);
    EXPECT_EQ(platform::gen_roll(6) + 1, b);
    EXPECT_EQ(recording.log(), (std::vector<Draw>{{20, a}, {6, b - 1}}));
}

// Plain calls make a line each, while parts collect in one line until a part whose second argument
// is 1 closes it. The nine calls that print or pause therefore end as six lines, the three pieces
// about Orvell forming one.
TEST(HarnessSink, KindsHighlightsAndTags) {
    NarrationSink sink;
    {
        gxtest::ScopedSink sunk(&sink);
        tell("Line one %d", 1);
        tell_cont("and more");
        tell_part(TellKind::cont, 0, "%s is ", "Orvell");
        tell_highlight("SAFE ");
        tell_part(TellKind::nodelay, 1, "at %s", "first base");
        tell_pause();
        tell_nodelay("quick");
        tell_part(TellKind::script_only, 1, "%s", "for the script");
        tell_tag("[K]");
    }
    // This has to be an ASSERT, since the checks below index up to element 5 and would read past
    // the end of a shorter list.
    ASSERT_EQ(sink.lines.size(), 6u);
    EXPECT_EQ(sink.lines[0].kind, TellKind::first);
    EXPECT_EQ(sink.lines[1].kind, TellKind::cont);
    EXPECT_EQ(sink.lines[2].text, "Orvell is SAFE at first base");
    // The highlight is stored with its trailing space, and its text also appears in the joined
    // line.
    EXPECT_EQ(sink.lines[2].highlights, std::vector<std::string>{"SAFE "});
    EXPECT_EQ(sink.lines[3].kind, TellKind::pause);
    EXPECT_EQ(sink.lines[4].kind, TellKind::nodelay);
    EXPECT_EQ(sink.lines[5].kind, TellKind::script_only);
    // A tag goes to a list of its own and adds no line.
    EXPECT_EQ(sink.tags, std::vector<std::string>{"[K]"});
    EXPECT_EQ(sink.texts().size(), 5u);
}

// True when at least one breach carries the group name. Breaches of other groups are ignored, so a
// broken state may trip several groups at once.
bool breaks(Fixture& fx, const std::string& group) {
    std::vector<Breach> found = fx.checker.check(fx.home, fx.road);
    return std::any_of(found.begin(), found.end(), [&](const Breach& b) { return b.group == group; });
}

TEST(HarnessInvariants, TheFixtureIsSound) {
    Fixture fx;
    EXPECT_TRUE(fx.checker.check(fx.home, fx.road).empty());
    fx.set_half(kHalfBottom, 4);
    EXPECT_TRUE(fx.checker.check(fx.home, fx.road).empty());
}

// Each row damages a sound fixture in one way and names the group that must report it. Many rows
// write through globals such as status, Base and fielders, so they may run only once a Fixture
// exists.
TEST(HarnessInvariants, EachGroupCatchesABrokenState) {
    struct Row {
        const char* group;
        std::function<void(Fixture&)> breaks_it;
    };
    const std::vector<Row> rows = {
        {"State", [](Fixture&) { status->outs = 4; }},
        {"State", [](Fixture&) { status->half = 2; }},
        {"State", [](Fixture&) { Base[2]->instruction = 'N'; }},
        {"State", [](Fixture& fx) { fx.put_runner(1, 2, 'X'); }},
        {"State", [](Fixture& fx) {
             fx.put_runner(1, 2);
             Base[1]->responsible_pitcher = fx.road.pitchers->player;
         }},
        {"State", [](Fixture& fx) {
             // The same lineup slot stands on first and third at once.
             fx.put_runner(1, 2);
             fx.put_runner(3, 2);
         }},
        {"State", [](Fixture& fx) { fx.put_runner(1, 1); }},
        {"State", [](Fixture& fx) {
             // The slot's state is overwritten after the runner is placed, so that the slot and
             // second base disagree.
             fx.put_runner(2, 5);
             fx.road.slot(5)->state = 1;
         }},
        {"State", [](Fixture&) {
             // Four balls end a plate appearance, so that count cannot stand while the at bat is
             // marked as continuing.
             status->at_bat_continues = 1;
             status->balls = 4;
         }},
        {"State", [](Fixture&) {
             // Both lists and the count have length one, which leaves the entry itself, with its
             // null pitcher, as the thing to catch rather than a difference in size.
             errinfo->shadow_runners.push_back(4);
             errinfo->shadow_pitchers.push_back(nullptr);
             errinfo->shadow_count = 1;
         }},
        {"State", [](Fixture&) { std::memset(current_batter->scoresheet, '/', kScoresheetSize); }},
        {"State", [](Fixture& fx) { fx.batter()->stats->walks() = 255; }},
        {"Runs", [](Fixture& fx) { fx.batter()->stats->r() = 1; }},
        {"Runs", [](Fixture&) { status->road_runs = 1; }},
        {"Runs", [](Fixture& fx) {
             // Batter, pitcher and play agree on one run, so the two runs batted in are what does
             // not fit.
             fx.batter()->stats->r() = 1;
             fx.pitcher()->pstats->r() = 1;
             status->play_runs = 1;
             fx.batter()->stats->rbi() = 2;
         }},
        {"Runs", [](Fixture& fx) { fx.pitcher()->pstats->er() = 1; }},
        {"Runs", [](Fixture& fx) {
             // Earned runs do not exceed runs here, unlike in the row before, so a bare comparison
             // of er with r would not catch this state.
             fx.pitcher()->pstats->er() = 1;
             fx.pitcher()->pstats->r() = 1;
             status->half_earned_runs = 1;
             fx.batter()->stats->r() = 1;
             status->play_runs = 1;
         }},
        {"Runs", [](Fixture& fx) {
             // The first check lets the checker see the won game without the run. The run added
             // afterwards balances between batter, pitcher and play, so what remains to catch is
             // scoring after the win.
             status->game_won = 1;
             fx.checker.check(fx.home, fx.road);
             fx.batter()->stats->r() = 1;
             fx.pitcher()->pstats->r() = 1;
             status->play_runs = 1;
         }},
        {"Box", [](Fixture& fx) { fx.batter()->stats->doubles() = 1; }},
        {"Box", [](Fixture& fx) {
             fx.batter()->stats->h() = 1;
             fx.batter()->stats->ab() = 1;
             fx.pitcher()->pstats->h() = 1;
             fx.pitcher()->pstats->ab() = 1;
             fx.pitcher()->pstats->bf() = 1;
             status->half_hits = 1;
         }},
        {"Plate appearances", [](Fixture& fx) { fx.pitcher()->pstats->bf() = 1; }},
        {"Situations", [](Fixture& fx) {
             // The situational count goes up while the batter's at bats are still 0.
             fx.batter()->stats->abro() = 1;
         }},
        {"Situations", [](Fixture& fx) { fx.batter()->stats->sb() = 1; }},
        {"Situations", [](Fixture& fx) { fx.pitcher()->pstats->cs() = 1; }},
        {"Outs", [](Fixture& fx) { fx.pitcher()->pstats->outs() = 1; }},
        {"Outs", [](Fixture&) { status->outs = 2; }},
        {"Outs", [](Fixture&) { fielders[4]->player->fstats->outs() = 1; }},
        {"Errors", [](Fixture&) { fielders[6]->player->fstats->e() = 1; }},
        {"Errors", [](Fixture&) { status->half_errors = 1; }},
        {"Ring", [](Fixture& fx) { fx.home.slot(3)->next->prev = fx.home.slot(5); }},
        {"Ring", [](Fixture& fx) { fx.road.slot(4)->slot_number = 5; }},
        {"Ring", [](Fixture& fx) { fx.road.player(6)->order = 2; }},
        {"Ring", [](Fixture& fx) { fx.road.player(6)->slot = fx.road.slot(7); }},
        {"Ring", [](Fixture& fx) { fx.road.slot(8)->player = fx.road.player(2); }},
        {"Ring", [](Fixture& fx) { fx.road.slot(8)->state = 1; }},
        {"Ring", [](Fixture& fx) { fielders[4] = fx.home.slot(5); }},
        {"Ring", [](Fixture& fx) { fx.home.slot(7)->position = 10; }},
        {"Ring", [](Fixture& fx) {
             // Entry 7 is emptied as well, so it no longer points at a slot that claims position
             // 8.
             fx.home.slot(7)->position = 8;
             fielders[7] = nullptr;
         }},
        {"Ring", [](Fixture& fx) { pitcher_now_pitching->player = fx.home.player(2); }},
        {"Errors", [](Fixture&) { fielders[2]->player->fstats->str() = 1; }},
    };
    for (const Row& row : rows) {
        // A new fixture for each row keeps one row's damage from satisfying the next.
        Fixture fx;
        row.breaks_it(fx);
        EXPECT_TRUE(breaks(fx, row.group)) << row.group;
    }
}

TEST(HarnessInvariants, AfterThePlayStepTheCountersAreClear) {
    Fixture fx;
    // A leftover handled count is a breach only when the third argument of check is true; with
    // false the same state passes.
    status->handled[3] = 1;
    std::vector<Breach> found = fx.checker.check(fx.home, fx.road, true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].group, "State");
    EXPECT_TRUE(fx.checker.check(fx.home, fx.road, false).empty());
}

// A runner from slot 3 goes from third to home, base 4, through move_runner. Unlike the table rows
// that set a run counter by hand, this must leave all the books in balance, and a second check of
// the unchanged state must also find nothing.
TEST(HarnessInvariants, APlayThatKeepsTheBooksPasses) {
    Fixture fx;
    fx.record_entries();
    fx.put_runner(3, 3);
    move_runner(3, 4, 1);
    fx.check();
    EXPECT_TRUE(fx.checker.check(fx.home, fx.road).empty());
}

}  // namespace

namespace {

// Uniform cards send every pitch to one code whatever the dice; with a
// booking double for the fly out the invariants hold after every play.
TEST(HarnessFixture, UniformCardsRouteEveryPitchToOneCode) {
    Fixture fx;
    Fixture::uniform_column(fx.pitcher(), 7, 1);
    // The low byte is the play code and the high byte the fielder: 30 + 8 * 256 = 2078, which the
    // loop below reads back as 30 and 8.
    Fixture::uniform_column(fx.batter(), 1, static_cast<std::int16_t>(30 | (8 << 8)));
    set_routine(Routine::narrate_before_pitch, [](int) {});
    // The double does the booking that the final counts rest on: the at bat, a scoresheet mark and
    // an out credited to the fielder of the play. It captures nothing and reads the globals when
    // called, so it sees the play in progress.
    set_routine(Routine::narrate_fly_out, [](int) {
        book_at_bat();
        append_lineup_scoresheet(current_batter, "#");
        record_out(status->play_fielder);
    });
    RecordingDie recording;
    platform::gen_seed(12345);
    {
        gxtest::ScopedDie recorded(&recording);
        for (int i = 0; i < 3; ++i) {
            fx.pitch();
            EXPECT_EQ(status->play_code, 30);
            EXPECT_EQ(status->play_fielder, 8);
        }
    }
    // Three pitches at two draws each. A change in how many dice a pitch uses shows up here even
    // if the outcome stays the same.
    EXPECT_EQ(recording.log().size(), 6u);
    // The third out does not switch sides within the loop, and the same batter stays up
    // throughout, so outs, at bats and putouts all reach 3.
    EXPECT_EQ(status->outs, 3);
    EXPECT_EQ(fx.batter()->stats->ab(), 3);
    EXPECT_EQ(fielders[8]->player->fstats->po(), 3);
}

}  // namespace
