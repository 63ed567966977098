// Wild pitches, balls in the dirt, balks and passed balls: runners up one
// base, the batter stays unless it was ball four, and the counters each
// event books.  Run through the play dispatch as the game runs them.

#include "game/engine/pitchevents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// Runners: slots 2, 3 and 4 of the batting team on first, second and
// third by the bits of `bases` (1 first, 2 second, 4 third).
void put_runners(Fixture& fx, int bases) {
    // Each base tests bit base - 1 and takes slot base + 1, so a given base always holds the same
    // player: bases 5 puts slot 2 on first and slot 4 on third and leaves second empty.
    for (int base = 1; base <= 3; ++base)
        if (bases & (1 << (base - 1))) fx.put_runner(base, base + 1);
}

// The player on a base at the moment of the call, null when the base is empty. The tests compare
// these pointers, so a runner is followed by identity, not by name.
PLAYER* on(int base) { return Base[base]->player; }

// Sets up one pitch event on a fresh fixture; the caller then runs narrate_play().
// full_batter_intro starts at 1 and new_batter at 0, the reverse of what an event without a walk
// leaves behind, so the checks on those flags cannot pass merely because nothing touched them.
void prepare(Fixture& fx, int code, int bases, int balls) {
    install_play_routines();
    status->trace_on = 0;  // no pre-pitch scene
    put_runners(fx, bases);
    status->play_code = static_cast<std::int16_t>(code);
    status->play_fielder = 0;
    status->balls = static_cast<std::uint8_t>(balls);
    status->full_batter_intro = 1;
    status->new_batter = 0;
    // Code 8 draws one of four openings, so its roll is queued here; rolls count from 0, and 1
    // picks the single line about the pitch getting away. No roll is queued for the other codes,
    // so a test that wants one must push it itself.
    if (code == 8) fx.die.push_roll(4, 1);
}

// Four codes, eight base situations and four ball counts give 128 plays, each on its own fixture
// so that no counter carries over. The expected values are worked out from code, bases and balls
// alone.
TEST(PitchEvents, EveryEventOverBasesAndCounts) {
    for (int code : {8, 14, 9, 10}) {
        for (int bases = 0; bases < 8; ++bases) {
            for (int balls = 0; balls <= 3; ++balls) {
                Fixture fx;
                prepare(fx, code, bases, balls);
                const std::string label =
                    "code " + std::to_string(code) + " bases " + std::to_string(bases) + " balls " + std::to_string(balls);
                // Taken before the play because the bases are rewritten by it. The index is the
                // base a man started from, with 0 for the batter.
                PLAYER* was[4] = {fx.batter(), on(1), on(2), on(3)};
                PLAYER* pitcher = fx.pitcher();
                PLAYER* catcher = fielders[2]->player;
                // A balk moves the runners without adding a ball, so code 9 can never turn into a
                // walk, even with three balls on the batter.
                const bool counts_ball = code != 9;
                const bool walked = counts_ball && balls == 3;

                narrate_play();
                fx.check();

                // Every runner one base up, then the walk puts the batter on first.
                EXPECT_EQ(on(2), was[1]) << label;
                EXPECT_EQ(on(3), was[2]) << label;
                EXPECT_EQ(on(1), walked ? was[0] : nullptr) << label;
                // Only the runner from third can score. With the bases loaded and three balls the
                // advance has already emptied first when the batter walks, so the walk forces
                // nobody and the play is worth one run, not two.
                const int runs = was[3] ? 1 : 0;
                EXPECT_EQ(status->play_runs, runs) << label;
                EXPECT_EQ(status->play_rbi, 0) << label;
                // Ball four leaves the count at 4; the play itself does not reset it for the next
                // batter.
                EXPECT_EQ(status->balls, balls + (counts_ball ? 1 : 0)) << label;
                EXPECT_EQ(status->at_bat_continues, walked ? 0 : 1) << label;
                // Code 14 is rewritten to 8 during the play, so from here on a ball in the dirt is
                // booked as a wild pitch, as the wp() check below also shows.
                EXPECT_EQ(status->play_code, code == 14 ? 8 : code) << label;
                EXPECT_EQ(status->scoring_decision_pending, code == 9 ? 0 : 1) << label;
                EXPECT_EQ(status->new_batter, 1) << label;
                EXPECT_EQ(status->full_batter_intro, walked ? 1 : 0) << label;
                EXPECT_EQ(status->fatigue_count, walked ? 2 : 1) << label;
                EXPECT_EQ(status->half_walks, walked ? 1 : 0) << label;
                EXPECT_EQ(pitcher->pstats->wp(), code == 8 || code == 14 ? 1 : 0) << label;
                EXPECT_EQ(pitcher->pstats->bk(), code == 9 ? 1 : 0) << label;
                EXPECT_EQ(catcher->fstats->pb(), code == 10 ? 1 : 0) << label;
                EXPECT_EQ(fx.batter()->stats->walks(), walked ? 1 : 0) << label;
                EXPECT_EQ(pitcher->pstats->walks(), walked ? 1 : 0) << label;
                // The pitcher's batters faced rises only with the walk, since without it the same
                // plate appearance goes on after the event.
                EXPECT_EQ(pitcher->pstats->bf(), walked ? 1 : 0) << label;
                // The passed ball's runner scores without the reconstruction's
                // advance: still on third there, no earned run yet.
                const bool earned = code != 10;
                EXPECT_EQ(pitcher->pstats->er(), runs && earned ? 1 : 0) << label;
                EXPECT_EQ(errinfo->shadow_runners, runs && !earned ? std::vector<std::uint8_t>{3}
                                                                   : std::vector<std::uint8_t>{})
                    << label;

                // At most one tag is expected, because the balk is the one event that never walks
                // the batter.
                std::vector<std::string> tags;
                if (code == 9) tags.push_back("[bk]");
                if (walked) tags.push_back("[W]");
                EXPECT_EQ(fx.sink.tags, tags) << label;
                // Tags travel in their own list, so no narrated line may contain an opening
                // bracket.
                for (const std::string& text : fx.sink.texts()) EXPECT_EQ(text.find('['), std::string::npos) << label;
                EXPECT_EQ(fx.sink.has("that's ball four"), walked) << label;
                // For code 8 this proves that the queued roll was really drawn; a roll left over
                // would mean the opening was chosen some other way.
                EXPECT_TRUE(fx.die.empty()) << label;
            }
        }
    }
}

// The full text for a passed ball with a runner on first and three balls. It fixes the order: the
// event, the runner's advance, and only then the walk.
TEST(PitchEvents, BallFourLines) {
    Fixture fx;
    prepare(fx, 10, 1, 3);
    narrate_play();
    fx.check();
    EXPECT_EQ(fx.sink.texts(), (std::vector<std::string>{"The ball is past Selden", "it rolls all the way to the screen",
                                                         "Tamsin goes from first to second", "that's ball four",
                                                         "Orvell walks", "walk number 1 off Marrick",
                                                         "Orvell is SAFE at first base"}));
    // Only the opening line starts a new item; everything after it, the walk included, must be a
    // continuation, or the play would be told as several.
    EXPECT_EQ(fx.sink.lines[0].kind, TellKind::first);
    for (std::size_t i = 1; i < fx.sink.lines.size(); ++i) EXPECT_EQ(fx.sink.lines[i].kind, TellKind::cont) << i;
}

TEST(PitchEvents, WalkNumberCountsBothSplits) {
    Fixture fx;
    prepare(fx, 10, 0, 3);
    // The announced number adds both splits and the walk now being issued: 2 + 3 + 1 = 6. Batters
    // faced are raised by the same amounts so that the seeded walks have plate appearances behind
    // them on the pitcher's side.
    fx.pitcher()->pstats_vs_left->walks() = 2;
    fx.pitcher()->pstats_vs_right->walks() = 3;
    fx.pitcher()->pstats_vs_left->bf() = 2;
    fx.pitcher()->pstats_vs_right->bf() = 3;
    // The seeded totals belong to the pitcher alone, with no batter's line to match them, so this
    // invariant is declared as an expected breach.
    fx.expected_breaches = {"Plate appearances"};
    narrate_play();
    EXPECT_TRUE(fx.sink.has("walk number 6 off Marrick"));
}

TEST(PitchEvents, WildPitchVariants) {
    const std::vector<std::vector<std::string>> rows = {
        {"Marrick breaks off a fifty-five foot curve ball", "Selden can't come up with it"},
        {"The pitch gets away from Selden"},
        {"Way inside ... off Selden's glove"},
        {"Selden lunges for it", "but it's by him"},
    };
    for (std::uint32_t k = 0; k < rows.size(); ++k) {
        Fixture fx;
        // Preparing with code 9 keeps prepare() from queuing its own roll. The code is then
        // switched to 8 so that the roll pushed below is the first one drawn.
        prepare(fx, 9, 0, 0);  // no die of its own
        status->play_code = 8;
        fx.die.push_roll(4, k);
        narrate_play();
        std::vector<std::string> lines = fx.sink.texts();
        // Cuts the narration down to the opening under test. Had the play told fewer lines, resize
        // would pad with empty strings and the comparison would fail.
        lines.resize(rows[k].size());
        EXPECT_EQ(lines, rows[k]) << k;
        // Exactly one draw, a four-sided one with the value k: the wild pitch uses no other die
        // here.
        EXPECT_EQ(fx.die.log(), (std::vector<Draw>{{4, k}})) << k;
    }
}

// The ball in the dirt: runners faster than 7 take the extra base.
TEST(PitchEvents, BallInTheDirtFastRunners) {
    struct Row {
        int bases;
        int speed1, speed2, speed3;  // of the runners on first, second, third before the pitch
        int first, second, third;    // slots after the play (0 empty)
        int runs;
        std::vector<std::string> extra;  // the lines after the general advance
    };
    // The threshold lies between 7 and 8, and a runner also depends on the man ahead. With speeds
    // 8 and 7 on first and second, the slow lead runner stops at third and blocks the fast one at
    // second. With 7 and 8 the lead runner scores, and the trailing runner follows to third
    // although his own speed would not take him there alone.
    const std::vector<Row> rows = {
        {4, 0, 0, 8, 0, 0, 0, 1, {"Brodde SCORES from third"}},
        {2, 0, 8, 0, 0, 0, 0, 1,
         {"Quaide goes from second to third", "Quaide is going to try to score", "Marrick is covering the plate",
          "but there's no play", "Quaide SCORES from third"}},
        {2, 0, 7, 0, 0, 0, 3, 0, {"Quaide goes from second to third"}},
        {1, 8, 0, 0, 0, 0, 2, 0,
         {"Tamsin goes from first to second", "Tamsin is trying for third", "but there won't be a play",
          "Tamsin goes from second to third"}},
        {1, 7, 0, 0, 0, 2, 0, 0, {"Tamsin goes from first to second"}},
        {3, 8, 8, 0, 0, 0, 2, 1,
         {"Quaide goes from second to third", "Tamsin goes from first to second", "Quaide is going to try to score",
          "Marrick is covering the plate", "but there's no play", "Quaide SCORES from third",
          "Tamsin goes from second to third"}},
        {3, 8, 7, 0, 0, 2, 3, 0, {"Quaide goes from second to third", "Tamsin goes from first to second"}},
        {3, 7, 8, 0, 0, 0, 2, 1,
         {"Quaide goes from second to third", "Tamsin goes from first to second", "Quaide is going to try to score",
          "Marrick is covering the plate", "but there's no play", "Quaide SCORES from third",
          "Tamsin goes from second to third"}},
    };
    for (const Row& row : rows) {
        Fixture fx;
        prepare(fx, 14, row.bases, 0);
        const int speeds[4] = {0, row.speed1, row.speed2, row.speed3};
        // Must run after prepare(), which puts the runners on; empty bases are skipped because
        // on() is null there.
        for (int base = 1; base <= 3; ++base)
            if (on(base)) on(base)->facts->speed() = static_cast<std::uint8_t>(speeds[base]);
        const std::string label = "bases " + std::to_string(row.bases) + " speeds " + std::to_string(row.speed1) +
                                  std::to_string(row.speed2) + std::to_string(row.speed3);
        narrate_play();
        fx.check();
        const int slots[4] = {0, row.first, row.second, row.third};
        for (int base = 1; base <= 3; ++base)
            EXPECT_EQ(on(base), slots[base] ? fx.batting().player(slots[base]) : nullptr) << label << " base " << base;
        EXPECT_EQ(status->play_runs, row.runs) << label;
        EXPECT_EQ(fx.pitcher()->pstats->er(), row.runs) << label;
        std::vector<std::string> lines = fx.sink.texts();
        ASSERT_GE(lines.size(), 3u) << label;
        // The first three lines tell the pitch itself and are skipped; the runners' movement
        // starts with the fourth. The size check above keeps begin() + 3 inside the vector.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), row.extra) << label;
        EXPECT_EQ(status->play_code, 8) << label;
    }
}

// The passed ball's quip on a knuckleballer: d20 of 19 or 20, never on
// ball four (and no die then).
TEST(PitchEvents, KnuckleballQuip) {
    struct Row {
        int knuckleballer;
        int balls;
        int d20;  // 0: not drawn
        bool quip;
    };
    // 18 is the highest roll without the quip and 19 the lowest with it. The rows with 0 cover the
    // cases where no die may be drawn: ball four, and a pitcher who is no knuckleballer.
    const Row rows[] = {
        {1, 0, 18, false}, {1, 0, 19, true}, {1, 2, 20, true}, {1, 3, 0, false}, {0, 0, 0, false}, {0, 3, 0, false},
    };
    for (const Row& row : rows) {
        Fixture fx;
        prepare(fx, 10, 1, row.balls);
        pitcher_now_pitching->knuckleballer = static_cast<std::uint8_t>(row.knuckleballer);
        // push_d takes the face value, 1 to 20, unlike push_roll, which counts from 0.
        if (row.d20) fx.die.push_d(20, static_cast<std::uint32_t>(row.d20));
        const std::string label = "knuckle " + std::to_string(row.knuckleballer) + " balls " +
                                  std::to_string(row.balls) + " d20 " + std::to_string(row.d20);
        narrate_play();
        fx.check();
        EXPECT_EQ(fx.sink.has("the best way to catch a knuckleball"), row.quip) << label;
        if (row.quip) {
            // The quip has to close the narration, so the last four lines are compared rather than
            // searched for.
            std::vector<std::string> lines = fx.sink.texts();
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
                      (std::vector<std::string>{"the best way to catch a knuckleball", "is to wait until it stops rolling",
                                                "and pick it up", "[as Dutch Wendover always said]"}));
        }
        EXPECT_TRUE(fx.die.empty()) << label;
        // The log also catches a draw in the rows where nothing was queued.
        EXPECT_EQ(fx.die.log().size(), row.d20 ? 1u : 0u) << label;
    }
}

// Three balls are set to show that a balk leaves the count alone and the batter at the plate. The
// lead runner is narrated first, third before first.
TEST(PitchEvents, BalkNarration) {
    Fixture fx;
    prepare(fx, 9, 5, 3);
    narrate_play();
    fx.check();
    EXPECT_EQ(fx.sink.texts(), (std::vector<std::string>{"Balk", "Brodde SCORES from third", "Tamsin goes from first to second"}));
    EXPECT_EQ(status->balls, 3);
    EXPECT_EQ(status->at_bat_continues, 1);
}

}  // namespace
