// Ground-ball outs, the game-ending fielder's choice and the double play,
// with the real runner steps and the computer manager's side (DECISION
// modes 2) answered by the fake manager, through the fixture.

#include "game/engine/grounders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/booking.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "support/fake_manager.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// The batter is slot 1 of the road team; runners are slots 2..4 on first,
// second and third; the home team fields with slot k at position k.
constexpr const char* kFielderNames[10] = {"",        "Marrick", "Selden", "Ulbright", "Norcott",
                                           "Vantrees", "Ibbet",   "Greaves", "Kestler", "Yarrow"};

// One die draw in a script: roll(n) = k, or d(n) = k.
struct Draw1 {
    std::uint32_t n;
    std::uint32_t k;
    bool is_d;
};
// In these tables a roll counts from 0 and a d counts from 1, so R(5, 0) is the lowest face of a
// five-way roll and D(7, 1) the lowest of a d7. R(5, 5) or D(7, 0) would fall outside the range
// the rows use.
Draw1 R(std::uint32_t n, std::uint32_t k) { return {n, k, false}; }
Draw1 D(std::uint32_t n, std::uint32_t k) { return {n, k, true}; }

// One scripted play from a fresh start. A test builds a Play, sets outs and runners, chooses the
// play code and fielder, queues the die draws in the order the routine will ask for them, runs a
// routine and then reads the results back through the helpers. The tables build a new Play for
// each row, because the routines write into the shared status, the statistics and the sink, and a
// leftover from one row would show up in the next.
struct Play {
    // Declared ahead of the manager and so built first. The constructor body then writes through
    // the global status and decision pointers, which must already be usable by that time.
    Fixture fx;
    FakeManager manager;
    // Both sides are set to the computer manager, so that choices such as where to throw are
    // answered by the fake manager and not by a prompt. Trace output is switched off, so it cannot
    // mix with the lines the tests compare word for word.
    Play() {
        install_play_routines();
        status->trace_on = 0;
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
        // Middling range everywhere: no fielder remark unless a test wants one.
        for (int p = 1; p <= 9; ++p) rating(p)->range() = 5;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    // Looks up the man at position p and then his rating for that same position. This works
    // because slot and position numbers agree on the fielding side; with another lineup the two
    // uses of p would have to be separated.
    DEFENSE* rating(int p) { return fielder(p)->defense(p); }
    FACTS* batter_facts() { return fx.batter()->facts; }
    // Bit 0 of the mask is first base, bit 1 second, bit 2 third, and the runner on a base comes
    // from the slot one above the base number. Mask 5 (1 + 4) puts slot 2 on first and slot 4 on
    // third. The same letter goes to each runner placed by the call.
    void runners(int mask, char letter = 'N') {
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) fx.put_runner(base, base + 1, letter);
    }
    // Brings the inning to n outs before the play under test. record_out also counts the out
    // towards the current play and marks position 2 as having handled the ball, so those two marks
    // are cleared afterwards; otherwise the play would begin with outs that are not its own. Call
    // it before the routine runs, never after, or it wipes the play's own count.
    void outs(int n) {
        for (int i = 0; i < n; ++i) record_out(2);
        status->play_outs = 0;
        status->handled[2] = 0;
    }
    // Queues the draws in table order. A routine that asks for its dice in a different order, or
    // asks for a different size, no longer matches the script, so reordering draws in the engine
    // means reordering these rows.
    void script(const std::vector<Draw1>& draws) {
        for (const Draw1& x : draws) {
            if (x.is_d) fx.die.push_d(x.n, x.k);
            else fx.die.push_roll(x.n, x.k);
        }
    }
    // The routines read these two status fields themselves, which is why a test can call one
    // directly without going through narrate_play. The code also changes what a routine tells:
    // with code 0 the grounder routines give their bunt forms.
    void play(int code, int fielder_position) {
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(fielder_position);
    }
    std::vector<std::string> lines() const { return fx.sink.texts(); }
    bool said(const std::string& text) const { return fx.sink.has(text); }
    int assists(int p) { return fielder(p)->fstats->a(); }
    int putouts(int p) { return fielder(p)->fstats->po(); }
    // The inverse of runners(): it gives the same mask, so a test can compare bases before and
    // after. A runner moving from second to third turns 2 into 4. It tells which bases are taken,
    // not by whom.
    int occupied() const {
        int mask = 0;
        for (int base = 1; base <= 3; ++base)
            if (runner_on(base)) mask |= 1 << (base - 1);
        return mask;
    }
    // The batter's mark for the play. In these tests "#" goes with the batter being put out
    // himself and "/" with his reaching base, or being left there, while the play went against a
    // runner.
    std::string sheet() const { return current_batter->scoresheet; }
};

// Names a base situation in failure messages: mask 5 becomes "13", mask 7 becomes "123", and mask
// 0 becomes "empty" so that the message never has a blank where the bases should be.
std::string mask_name(int mask) {
    std::string name;
    for (int base = 1; base <= 3; ++base)
        if (mask & (1 << (base - 1))) name += std::to_string(base);
    return name.empty() ? "empty" : name;
}

// Short names for the routines, so that a table row can hold the routine to call beside its
// expected result.
void (*const kGrounder)() = narrate_grounder;
void (*const kToFirst)() = narrate_grounder_to_first;
void (*const kRange)() = narrate_range_grounder;
void (*const kRangeToFirst)() = narrate_range_grounder_to_first;
void (*const kAdvance)() = narrate_grounder_runners_advance;
// narrate_double_play takes an argument, so it does not fit the no-argument function pointer in
// the tables. This wrapper fixes the argument at 1, the value the direct calls below use too.
void double_play() { narrate_double_play(1); }

// --- each roll table: die value -> the play's lines (bases empty, no outs)

struct VariantRow {
    // Shown through SCOPED_TRACE when a check fails. It usually gives the die values, which makes
    // the failing branch easy to find in the routine.
    const char* name;
    void (*routine)();
    int code;
    int fielder;
    // Everything the routine will draw, in order: usually the opening, the fielding, the throw,
    // with an extra d10 directly behind the draw that calls for it. A row leaves out a stage that
    // draws nothing, such as a first baseman who takes the ball to the bag himself.
    std::vector<Draw1> draws;
    std::vector<std::string> lines;
    // The single tag the play must leave in the sink. The digit in the G and DP forms is the
    // fielder's position, while the range forms spell the position out.
    const char* tag;
};

// With the bases empty and nobody out there is no runner step, so each routine tells the play
// through to the out at first and all the lines come from its own tables.
TEST(Grounders, Variants) {
    // The opening decides which fielding table follows. After D(7, 1), "Ground ball", the fielder
    // is still unnamed, so D(8, 1) gives "the shortstop Ibbet is up with it"; after D(7, 3),
    // "Ground ball to shortstop", the same D(8, 1) gives "he's up with it". Some values need one
    // more d10, and the rows stand on both sides of its cut: on throw 3 an 8 gives "he throws" and
    // a 9 "unleashes a bullet", and on fielding 7 a 9 scoops the ball while a 10 barehands it.
    const std::vector<VariantRow> rows = {
        // Ordinary grounder: openings (middle infield d7, catcher d2 + 7, others d5), fielding d8, throws roll(5).
        {"opening 1, fielding 1", kGrounder, 20, 6, {D(7, 1), D(8, 1), R(5, 0)},
         {"Ground ball", "the shortstop Ibbet is up with it", "and he throws to first for the out"}, "[G6?]"},
        {"opening 2 names him", kGrounder, 20, 4, {D(7, 2), D(8, 2), R(5, 1)},
         {"Ground ball to the second baseman Norcott", "he snatches it", "throws to first", "JUST got him"}, "[G4?]"},
        {"opening 3", kGrounder, 20, 6, {D(7, 3), D(8, 3), R(5, 2)},
         {"Ground ball to shortstop", "he has it", "fires to first", "and Orvell is out of there"}, "[G6?]"},
        {"opening 4", kGrounder, 20, 5, {D(5, 4), D(8, 4), R(5, 3), D(10, 8)},
         {"Bouncing ball", "backhanded by the third baseman Vantrees", "he throws", "in time"}, "[G5?]"},
        {"opening 5", kGrounder, 20, 1, {D(5, 5), D(8, 5), R(5, 3), D(10, 9)},
         {"Routine ground ball", "gloved by the pitcher Marrick", "unleashes a bullet", "in time"}, "[G1?]"},
        {"opening 6", kGrounder, 20, 6, {D(7, 6), D(8, 6), R(5, 4)},
         {"Bouncing ball up the middle", "handled by the shortstop Ibbet", "the throw to first"}, "[G6?]"},
        {"opening 7 names him, scoops", kGrounder, 20, 4, {D(7, 7), D(8, 7), D(10, 9), R(5, 0)},
         {"Ground ball to the second baseman Norcott behind the bag", "he scoops it up",
          "and he throws to first for the out"}, "[G4?]"},
        {"named, barehands", kGrounder, 20, 4, {D(7, 2), D(8, 7), D(10, 10), R(5, 0)},
         {"Ground ball to the second baseman Norcott", "he barehands it", "and he throws to first for the out"},
         "[G4?]"},
        {"named, knocks it down", kGrounder, 20, 4, {D(7, 2), D(8, 8), R(5, 0)},
         {"Ground ball to the second baseman Norcott", "he knocks it down", "there may still be a play",
          "and he throws to first for the out"}, "[G4?]"},
        {"named 1, 4, 5, 6", kGrounder, 20, 6, {D(7, 3), D(8, 1), R(5, 0)},
         {"Ground ball to shortstop", "he's up with it", "and he throws to first for the out"}, "[G6?]"},
        {"unnamed 2", kGrounder, 20, 6, {D(7, 1), D(8, 2), R(5, 0)},
         {"Ground ball", "cut off by the shortstop Ibbet", "and he throws to first for the out"}, "[G6?]"},
        {"unnamed 3", kGrounder, 20, 6, {D(7, 1), D(8, 3), R(5, 0)},
         {"Ground ball", "the shortstop Ibbet has it", "and he throws to first for the out"}, "[G6?]"},
        {"unnamed 7 barehanded", kGrounder, 20, 6, {D(7, 1), D(8, 7), D(10, 10), R(5, 0)},
         {"Ground ball", "barehanded by the shortstop Ibbet", "and he throws to first for the out"}, "[G6?]"},
        {"unnamed 7 scooped", kGrounder, 20, 6, {D(7, 1), D(8, 7), D(10, 9), R(5, 0)},
         {"Ground ball", "scooped up by the shortstop Ibbet", "and he throws to first for the out"}, "[G6?]"},
        {"unnamed 8", kGrounder, 20, 6, {D(7, 1), D(8, 8), R(5, 0)},
         {"Ground ball", "the shortstop Ibbet knocks it down", "there may still be a play",
          "and he throws to first for the out"}, "[G6?]"},
        {"named 4, 5, 6", kGrounder, 20, 6, {D(7, 3), D(8, 4), R(5, 0)},
         {"Ground ball to shortstop", "he backhands it", "and he throws to first for the out"}, "[G6?]"},
        {"named 5", kGrounder, 20, 6, {D(7, 3), D(8, 5), R(5, 0)},
         {"Ground ball to shortstop", "he gloves it", "and he throws to first for the out"}, "[G6?]"},
        {"named 6", kGrounder, 20, 6, {D(7, 3), D(8, 6), R(5, 0)},
         {"Ground ball to shortstop", "he handles it", "and he throws to first for the out"}, "[G6?]"},
        {"catcher 8, always has it", kGrounder, 20, 2, {D(2, 1), R(5, 0)},
         {"A little bouncer out in front of home plate", "the catcher Selden has it",
          "and he throws to first for the out"}, "[G2?]"},
        {"catcher 9", kGrounder, 20, 2, {D(2, 2), R(5, 0)},
         {"Bouncing ball out in front of home plate", "the catcher Selden has it",
          "and he throws to first for the out"}, "[G2?]"},
        // First-base grounders: roll(2) openings, roll(6) fielding, he takes it himself.
        {"to first 0, 0", kToFirst, 20, 3, {R(2, 0), R(6, 0)},
         {"Ground ball", "the first baseman Ulbright is up with it", "he takes it himself"}, "[1b?]"},
        {"to first 1, 1", kToFirst, 20, 3, {R(2, 1), R(6, 1)},
         {"Bouncing ball", "cut off by the first baseman Ulbright", "he takes it himself"}, "[1b?]"},
        {"to first 2", kToFirst, 20, 3, {R(2, 0), R(6, 2)},
         {"Ground ball", "the first baseman Ulbright has it", "he takes it himself"}, "[1b?]"},
        {"to first 3", kToFirst, 20, 3, {R(2, 0), R(6, 3)},
         {"Ground ball", "backhanded by the first baseman Ulbright", "he takes it himself"}, "[1b?]"},
        {"to first 4", kToFirst, 20, 3, {R(2, 0), R(6, 4)},
         {"Ground ball", "gloved by the first baseman Ulbright", "he takes it himself"}, "[1b?]"},
        {"to first 5", kToFirst, 20, 3, {R(2, 0), R(6, 5)},
         {"Ground ball", "the first baseman Ulbright knocks it down", "picks it up", "he takes it himself"}, "[1b?]"},
        {"range to first 0, 0", kRangeToFirst, 27, 3, {R(2, 0), R(6, 0)},
         {"Ground ball headed for right field", "the first baseman Ulbright makes a fabulous play",
          "he takes it himself"}, "[Range check: first baseman]"},
        {"range to first 1, 1", kRangeToFirst, 27, 3, {R(2, 1), R(6, 1)},
         {"Bouncing ball in the hole on the right side", "the first baseman Ulbright dives", "he's got it",
          "he takes it himself"}, "[Range check: first baseman]"},
        {"range to first 2", kRangeToFirst, 27, 3, {R(2, 0), R(6, 2)},
         {"Ground ball headed for right field", "great play by the first baseman Ulbright", "he takes it himself"},
         "[Range check: first baseman]"},
        {"range to first 3", kRangeToFirst, 27, 3, {R(2, 0), R(6, 3)},
         {"Ground ball headed for right field", "snared by the first baseman Ulbright", "he takes it himself"},
         "[Range check: first baseman]"},
        {"range to first 4", kRangeToFirst, 27, 3, {R(2, 0), R(6, 4)},
         {"Ground ball headed for right field", "stabbed by the first baseman Ulbright", "he takes it himself"},
         "[Range check: first baseman]"},
        {"range to first 5", kRangeToFirst, 27, 3, {R(2, 0), R(6, 5)},
         {"Ground ball headed for right field", "the first baseman Ulbright knocks it down", "picks it up",
          "he takes it himself"}, "[Range check: first baseman]"},
        // Range grounder: named roll(4), unnamed roll(6), long throws roll(5).
        {"range named 0, throw 0", kRange, 27, 6, {D(7, 2), R(4, 0), R(5, 0)},
         {"Ground ball to the shortstop Ibbet", "he reaches out ... and grabs it", "and he fires to first for the out"},
         "[Range check:shortstop]"},
        {"range named 1, throw 1", kRange, 27, 6, {D(7, 3), R(4, 1), R(5, 1)},
         {"Ground ball to shortstop", "he extends ... and snatches it", "guns it to first", "JUST got him"},
         "[Range check:shortstop]"},
        {"range named 2, throw 2", kRange, 27, 6, {D(7, 7), R(4, 2), R(5, 2)},
         {"Ground ball to the shortstop Ibbet behind the bag", "he has it", "what a play!", "fires to first",
          "and Orvell is out of there"}, "[Range check:shortstop]"},
        {"range named 3, throw 3", kRange, 27, 5, {D(5, 2), R(4, 3), R(5, 3), D(10, 8)},
         {"Ground ball to the third baseman Vantrees", "he backhands it", "sets himself", "long throw", "in time"},
         "[Range check:third baseman]"},
        {"range unnamed 0, bullet", kRange, 27, 5, {D(5, 1), R(6, 0), R(5, 3), D(10, 9)},
         {"Ground ball", "the third baseman Vantrees comes up with it", "unleashes a bullet", "in time"},
         "[Range check:third baseman]"},
        {"range unnamed 1, throw 4", kRange, 27, 5, {D(5, 4), R(6, 1), R(5, 4)},
         {"Bouncing ball", "cut off by the third baseman Vantrees", "a fine play", "the long throw to first"},
         "[Range check:third baseman]"},
        {"range unnamed 2", kRange, 27, 5, {D(5, 5), R(6, 2), R(5, 0)},
         {"Routine ground ball", "the third baseman Vantrees gets to it", "and he fires to first for the out"},
         "[Range check:third baseman]"},
        {"range unnamed 3", kRange, 27, 6, {D(7, 6), R(6, 3), R(5, 0)},
         {"Bouncing ball up the middle", "backhanded by the shortstop Ibbet", "sets himself",
          "and he fires to first for the out"}, "[Range check:shortstop]"},
        {"range unnamed 4", kRange, 27, 6, {D(7, 1), R(6, 4), R(5, 0)},
         {"Ground ball", "gloved by the shortstop Ibbet", "and he fires to first for the out"},
         "[Range check:shortstop]"},
        {"range unnamed 5 scooped", kRange, 27, 6, {D(7, 1), R(6, 5), D(10, 9), R(5, 0)},
         {"Ground ball", "scooped up by the shortstop Ibbet", "he may have time", "and he fires to first for the out"},
         "[Range check:shortstop]"},
        {"range unnamed 5 barehanded", kRange, 27, 6, {D(7, 1), R(6, 5), D(10, 10), R(5, 0)},
         {"Ground ball", "barehanded by the shortstop Ibbet", "still a chance to make the play", "he may have time",
          "and he fires to first for the out"}, "[Range check:shortstop]"},
        // Runners advance: scenes (middle infield d7, others d6), catcher roll(2), throws roll(6).
        {"advance 1, throw 0", kAdvance, 22, 6, {D(7, 1), R(6, 0)},
         {"Slow roller", "picked up by the shortstop Ibbet", "and he throws to first for the out"}, "[G6a]"},
        {"advance 2, throw 1", kAdvance, 22, 6, {D(7, 2), R(6, 1)},
         {"Line drive", "knocked down by the shortstop Ibbet", "throws to first", "JUST got him"}, "[G6a]"},
        {"advance 3 off his chest, throw 2", kAdvance, 22, 6, {D(7, 3), D(10, 8), R(6, 2)},
         {"Ground ball", "the shortstop Ibbet plays it off his chest", "there may still be a play", "fires to first",
          "and Orvell is out of there"}, "[G6a]"},
        {"advance 3 diving stop, throw 3", kAdvance, 22, 6, {D(7, 3), D(10, 7), R(6, 3), D(10, 8)},
         {"Hard hit grounder", "diving stop by the shortstop Ibbet", "he scrambles to his feet", "he throws",
          "in time"}, "[G6a]"},
        {"advance 4, throw 5", kAdvance, 22, 5, {D(6, 4), R(6, 5)},
         {"Bouncing ball", "it handcuffs the third baseman Vantrees", "he picks it up", "throws to first",
          "and he got him"}, "[G5a]"},
        {"advance 5 headed for the outfield", kAdvance, 22, 5, {D(6, 5), D(10, 7), R(6, 0)},
         {"Hard hit ground ball headed for the outfield", "the third baseman Vantrees extends", "he's got it",
          "he turns", "and he throws to first for the out"}, "[G5a]"},
        {"advance 5 drops it", kAdvance, 22, 5, {D(6, 5), D(10, 8), R(6, 0)},
         {"Routine ground ball", "the third baseman Vantrees is up with it", "he drops it", "picks it up",
          "and he throws to first for the out"}, "[G5a]"},
        {"advance 5 first baseman comes in", kAdvance, 22, 3, {D(6, 5), D(10, 5)},
         {"A little grounder to the left of Marrick", "the first baseman Ulbright comes in",
          "his underhand toss leads the pitcher Marrick", "Marrick steps on the bag for the out"}, "[G3a]"},
        {"advance 5 first baseman to his right", kAdvance, 22, 3, {D(6, 5), D(10, 6)},
         {"Ground ball", "the first baseman Ulbright ranges far to his right", "he's got it", "from his knees",
          "his underhand toss leads the pitcher Marrick", "Marrick steps on the bag for the out"}, "[G3a]"},
        {"advance 6 scooped", kAdvance, 22, 6, {D(7, 6), D(10, 9), R(6, 0)},
         {"Softly hit ground ball", "scooped up by the shortstop Ibbet", "and he throws to first for the out"}, "[G6a]"},
        {"advance 6 barehanded", kAdvance, 22, 6, {D(7, 6), D(10, 10), R(6, 0)},
         {"Softly hit ground ball", "barehanded by the shortstop Ibbet", "and he throws to first for the out"},
         "[G6a]"},
        {"advance 7, 0", kAdvance, 22, 4, {D(7, 7), R(3, 0), R(6, 0)},
         {"Bouncing ball up the middle", "grabbed by the second baseman Norcott", "and he throws to first for the out"},
         "[G4a]"},
        {"advance 7, 1", kAdvance, 22, 4, {D(7, 7), R(3, 1), R(6, 0)},
         {"Line drive", "the second baseman Norcott knocks it down", "he scrambles after it",
          "and he throws to first for the out"}, "[G4a]"},
        {"advance 7, 2", kAdvance, 22, 4, {D(7, 7), R(3, 2), R(6, 0)},
         {"Ground ball", "headed for center field", "the second baseman Norcott ranges deep behind the bag",
          "he's got it", "and he throws to first for the out"}, "[G4a]"},
        {"advance catcher 0", kAdvance, 22, 2, {R(2, 0), R(6, 1)},
         {"A little tap out in front of the mound", "the pitcher Marrick is after it", "Selden bounds from behind the plate",
          "the catcher has it", "throws to first", "JUST got him"}, "[G2a]"},
        {"advance catcher 1, the runner in the baseline", kAdvance, 22, 2, {R(2, 1), R(6, 0)},
         {"Orvell swings", "he drives the ball straight down", "it bounces high in the air", "Selden gloves it",
          "throws down to first", "and drills Orvell right in the back", "the umpire is calling time out",
          "Orvell was running inside the baseline", "he's out"}, "[G2a]"},
        // Double play openings (roll(3); the catcher has his own), bases empty.
        {"double play 0", double_play, 55, 6, {R(3, 0)},
         {"Hard hit grounder to the shortstop Ibbet", "tosses to first for the out"}, "[DP6]"},
        {"double play 1", double_play, 55, 4, {R(3, 1)},
         {"Ground ball", "the second baseman Norcott is up with it", "tosses to first for the out"}, "[DP4]"},
        {"double play 2", double_play, 55, 5, {R(3, 2)},
         {"A one hopper", "snared by the third baseman Vantrees", "tosses to first for the out"}, "[DP5]"},
        {"double play catcher", double_play, 55, 2, {},
         {"Topped out in front of the plate", "the catcher Selden is up with it", "tosses to first for the out"},
         "[DP2]"},
        {"double play first baseman", double_play, 55, 3, {R(3, 0)},
         {"Hard hit grounder to the first baseman Ulbright", "he takes it himself"}, "[DP3]"},
    };
    for (const VariantRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Built inside the loop, so outs, tags, lines and statistics start anew for each row.
        Play p;
        p.play(row.code, row.fielder);
        p.script(row.draws);
        // Called directly and not through narrate_play, so the row tests this routine whatever the
        // dispatch would have chosen for the code.
        row.routine();
        // The whole list is compared, so an extra line, a missing one or a change of order fails
        // as surely as a changed word.
        EXPECT_EQ(p.lines(), row.lines);
        // Compared as a list of one, which also catches a tag written twice. The spelling is
        // exact: the range tag has a space after the colon for the first baseman and none for the
        // other infielders.
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{row.tag});
        // A draw left over means the routine took a shorter path than the script expected, even if
        // the lines happened to match.
        EXPECT_TRUE(p.fx.die.empty()) << p.fx.die.left() << " draws left";
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(p.sheet(), "#");
        p.fx.check();
    }
}

// --- the edge cases -----------------------------------------------------

struct EdgeRow {
    const char* name;
    // Sets the scene and also plays it. The row calls either narrate_play, when the choice of
    // routine for the code is part of the test, or one routine directly.
    std::function<void(Play&)> run;
    // Runs after run() on the same Play and reads only the results. The check that the script is
    // used up and the fixture's own check follow in the loop, so a row need not repeat them.
    std::function<void(Play&)> verify;
};

// Bottom of the ninth, the score tied, the winning run on third.
void walk_off_setup(Play& p, int outs) {
    // The half is switched before the runs, outs and runner are set up. From then on the home team
    // bats and the road team fields, which is why the expected lines have Marrick at bat, Norcott
    // on third and Ferrin at shortstop, although home players are the fielders in the other tests.
    status->inning = 9;
    p.fx.set_half(kHalfBottom);
    // Two runs for each side keep the score level, so the one run from third is enough to win in
    // the bottom of the ninth. Unequal scores here would take the rows out of the walk-off case.
    p.fx.give_runs(true, 2);
    p.fx.give_runs(false, 2);
    p.outs(outs);
    p.fx.put_runner(3, 4, 'C');
}

// Cases that depend on the base, out and score situation together, where a play leaves its usual
// path. Each row holds its own setup because the situations have too little in common for plain
// columns.
TEST(Grounders, EdgeCases) {
    const std::vector<EdgeRow> rows = {
        {"code 22 to the pitcher with a runner on third: as code 20, tag G1a",
         [](Play& p) {
             // The runner on third is what matters here: the expected lines are those of the
             // ordinary grounder, although code 22 otherwise leads to the runners-advance scenes.
             p.runners(4, 'C');
             p.play(22, 1);
             // The d5 and d8 are the opening and fielding draws of the ordinary grounder. No
             // roll(5) follows for the throw, since with a runner on and fewer than two outs the
             // runner step takes over, and the d10 is for its throw.
             p.script({D(5, 5), D(8, 5), D(10, 1)});
             narrate_play();
         },
         [](Play& p) {
             EXPECT_EQ(p.lines(), (std::vector<std::string>{"Routine ground ball", "gloved by the pitcher Marrick",
                                                             "throwing to first base", "Orvell is OUT at first base"}));
             // The tag keeps the "a" of code 22, though the telling is that of code 20, which
             // would end in a question mark.
             EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[G1a]"});
             EXPECT_EQ(status->outs, 1);
             // Mask 4 before and after: the runner on third stays there while the batter is thrown
             // out at first.
             EXPECT_EQ(p.occupied(), 4);
             EXPECT_EQ(p.assists(1), 1);
         }},
        {"walk-off fielder's choice, no outs",
         [](Play& p) {
             // No draws are scripted for this row: the scene, the throw home and the safe call are
             // expected without any die.
             walk_off_setup(p, 0);
             p.play(22, 6);
             narrate_play();
         },
         [](Play& p) {
             EXPECT_EQ(p.lines(), (std::vector<std::string>{"Slow roller", "picked up by the shortstop Ferrin",
                                                             "he throws home", "SAFE!!", "Norcott SCORES from third",
                                                             "Marrick is SAFE at first base"}));
             EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[G6a]"});
             EXPECT_TRUE(status->game_won);
             // Nobody is put out. The game ends on the run, with the batter on first by a
             // fielder's choice.
             EXPECT_EQ(status->outs, 0);
             EXPECT_EQ(p.sheet(), "/");
             // An at bat without a hit: reaching on a fielder's choice must not raise the batter's
             // average.
             EXPECT_EQ(p.fx.batter()->stats->ab(), 1);
             EXPECT_EQ(p.fx.batter()->stats->h(), 0);
         }},
        {"walk-off fielder's choice to the catcher, one out",
         [](Play& p) {
             // One out is still within the walk-off case, as a further out would not end the
             // inning. The catcher has the ball at the plate already, so he tries a tag and does
             // not throw home.
             walk_off_setup(p, 1);
             p.play(22, 2);
             narrate_play();
         },
         [](Play& p) {
             EXPECT_TRUE(p.said("he swings towards the plate to make the tag"));
             EXPECT_TRUE(p.said("SAFE!!"));
             EXPECT_TRUE(status->game_won);
             // Still the one out from the setup; the tag at the plate adds none.
             EXPECT_EQ(status->outs, 1);
         }},
        {"two outs in the walk-off spot: the ordinary out",
         [](Play& p) {
             // With two outs the out at first ends the inning before the run can count, so the
             // routine goes back to its usual scene and throw, which is why this row needs a d7
             // and a roll(6) when the two before it need no dice.
             walk_off_setup(p, 2);
             p.play(22, 6);
             p.script({D(7, 1), R(6, 0)});
             narrate_play();
         },
         [](Play& p) {
             EXPECT_FALSE(p.said("SAFE!!"));
             EXPECT_FALSE(status->game_won);
             EXPECT_EQ(status->outs, 3);
             EXPECT_EQ(p.sheet(), "#");
             EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[G6a]"});
         }},
        {"double-play ball, second and third: code 20 and the lead held",
         [](Play& p) {
             // Second and third with first base open: no force at second, so there is no double
             // play to turn.
             p.runners(6);
             p.play(55, 6);
             p.script({R(3, 0), D(10, 1)});
             narrate_play();
         },
         [](Play& p) {
             // The code is rewritten from 55 to 20 because only one out is made. Whatever reads
             // the code after the play then sees a plain ground out.
             EXPECT_EQ(status->play_code, 20);
             EXPECT_TRUE(p.said("he looks the lead runner back"));
             EXPECT_EQ(status->outs, 1);
             EXPECT_EQ(p.occupied(), 6);
             // The tag still says DP although the code is now 20, so it names the ball that was
             // rolled and not how the play ended.
             EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[DP6]"});
         }},
        {"bases loaded, no outs: the double play scores the run from third, no RBI",
         [](Play& p) {
             p.runners(7);
             // Runs batted in are allowed on purpose. The zero checked below then comes from the
             // double play itself and not from this flag being off.
             status->rbi_allowed = 1;
             p.play(55, 6);
             p.script({R(3, 0), D(10, 3)});
             narrate_play();
         },
         [](Play& p) {
             EXPECT_EQ(status->outs, 2);
             EXPECT_EQ(status->play_runs, 1);
             EXPECT_EQ(status->play_rbi, 0);
             // Of three runners, the one from first is forced out, the one from second reaches
             // third and the one from third scores, leaving mask 4.
             EXPECT_EQ(p.occupied(), 4);
             EXPECT_EQ(p.fx.batter()->stats->dp(), 1);
         }},
        {"bases loaded, one out: the double play ends the inning, nobody moves",
         [](Play& p) {
             p.runners(7);
             // The one difference from the row above is this out. The second out of the double
             // play is now the third of the inning, so no run counts and the runners on second and
             // third stay put: mask 6.
             p.outs(1);
             p.play(55, 6);
             p.script({R(3, 0), D(10, 3)});
             narrate_play();
         },
         [](Play& p) {
             EXPECT_EQ(status->outs, 3);
             EXPECT_EQ(status->play_runs, 0);
             EXPECT_EQ(p.occupied(), 6);
         }},
        {"right-handed batter of speed 3 against a pivot value of 10",
         [](Play& p) {
             p.runners(1);
             // Speed 3 plus the d10 of 10, less 3 for a right-handed batter, gives 10. The two
             // ratings of 5 also add up to 10. A tie goes to the fielders, so even the highest d10
             // leaves this batter out.
             p.batter_facts()->speed() = 3;
             p.rating(6)->dp_rating() = 5;
             p.rating(4)->dp_rating() = 5;
             p.play(55, 6);
             p.script({R(3, 0), D(10, 10)});
             narrate_play();
         },
         [](Play& p) {
             EXPECT_TRUE(p.said("they got him"));
             EXPECT_EQ(status->outs, 2);
         }},
        {"bunt to the pitcher: no tag",
         [](Play& p) {
             // Code 0 turns the ordinary grounder into a bunt: the opening is a d3, no separate
             // fielding draw follows, and the throw is still the roll(5).
             p.play(0, 1);
             p.script({D(3, 2), R(5, 0)});
             narrate_grounder();
         },
         [](Play& p) {
             EXPECT_EQ(p.lines()[0], "Orvell bunts a little flare");
             EXPECT_TRUE(p.fx.sink.tags.empty());
             EXPECT_EQ(status->outs, 1);
         }},
        {"bunt with the runners advancing: tag G1a",
         [](Play& p) {
             // The same code 0 through the other routine: its bunt opening is a d4 and its throw a
             // roll(6), and unlike the plain grounder it does leave a tag.
             p.play(0, 1);
             p.script({D(4, 3), R(6, 0)});
             narrate_grounder_runners_advance();
         },
         [](Play& p) {
             EXPECT_EQ(p.lines()[0], "Orvell gets his bat on it");
             EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[G1a]"});
         }},
    };
    for (const EdgeRow& row : rows) {
        SCOPED_TRACE(row.name);
        Play p;
        row.run(p);
        row.verify(p);
        EXPECT_TRUE(p.fx.die.empty()) << p.fx.die.left() << " draws left";
        p.fx.check();
    }
}

// --- the hand-off: fewer than two outs and runners on --------------------

struct HandOffRow {
    const char* name;
    void (*routine)();
    int code;
    int fielder;
    // The throw is left out, since the runner step makes it with a d10 of its own.
    std::vector<Draw1> draws;  // the routine's own: opening and fielding
    std::vector<std::string> own_lines;
};

// With a runner on and fewer than two outs, a routine tells only the opening and the fielding and
// then leaves the throw to the shared runner step. The test checks that all four routines reach
// the same step and that its four lines follow directly on their own.
TEST(Grounders, HandOffToTheRunnerStep) {
    const std::vector<HandOffRow> rows = {
        {"grounder", kGrounder, 20, 6, {D(7, 1), D(8, 1)}, {"Ground ball", "the shortstop Ibbet is up with it"}},
        {"to first", kToFirst, 20, 3, {R(2, 0), R(6, 0)}, {"Ground ball", "the first baseman Ulbright is up with it"}},
        {"range", kRange, 27, 5, {D(5, 1), R(6, 0)}, {"Ground ball", "the third baseman Vantrees comes up with it"}},
        {"range to first", kRangeToFirst, 27, 3, {R(2, 0), R(6, 2)},
         {"Ground ball headed for right field", "great play by the first baseman Ulbright"}},
    };
    for (const HandOffRow& row : rows)
        for (int outs : {0, 1}) {
            SCOPED_TRACE(std::string(row.name) + " outs " + std::to_string(outs));
            Play p;
            p.outs(outs);
            p.runners(1);
            p.play(row.code, row.fielder);
            // Every fielder a sure glove: a remark would draw a d25 or d40.
            p.rating(row.fielder)->range() = 9;
            // A range of 9 lies in the band where the full play does roll for a remark, as the
            // remark tests show. No d25 or d40 is queued here, so the rows also show that the
            // hand-off comes before that roll.
            p.script(row.draws);
            // The runner step: the manager throws at the lead runner, a d10
            // for the throw; the batter is safe on the fielder's choice.
            p.manager.throws.push_back(1);
            // Must be queued after the routine's own draws, as the runner step throws last.
            p.fx.die.push_d(10, 1);
            row.routine();
            std::vector<std::string> lines = p.lines();
            // Keeps the iterator arithmetic below inside the list. ASSERT leaves the whole test at
            // once, so a list that is too short stops the remaining rows as well.
            ASSERT_GE(lines.size(), row.own_lines.size());
            EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + row.own_lines.size()), row.own_lines);
            std::vector<std::string> step = {"Tamsin must try for second base", "throwing to second base",
                                             "Tamsin is OUT at second base", "Orvell is SAFE at first base"};
            EXPECT_EQ(std::vector<std::string>(lines.begin() + row.own_lines.size(), lines.end()), step);
            EXPECT_EQ(p.fx.sink.tags.size(), 1u);
            // One out more than at the start: the force at second. The batter does not count, as
            // he is safe at first.
            EXPECT_EQ(status->outs, outs + 1);
            EXPECT_EQ(p.putouts(4), 1);
            EXPECT_EQ(p.assists(row.fielder), 1);
            EXPECT_EQ(p.sheet(), "/");
            // Mask 1 before and after, but with another man: the runner from first is out and the
            // batter has taken his base.
            EXPECT_EQ(p.occupied(), 1);
            EXPECT_TRUE(p.fx.die.empty());
            p.fx.check();
        }
}

// --- the double play over the base situations and outs ------------------

struct SituationRow {
    // Bases taken before the play, in the same bits as runners().
    int mask;
    int outs;
    int outs_after;
    int occupied_after;
    // Runs on the play. In this table a run comes only with first and third both taken and nobody
    // out.
    int runs;
    bool doubled;  // the race ran and was won by the fielders
};

// All eight base situations with zero, one and two outs. The double play needs a runner on first
// and fewer than two outs; the other rows end as a single out. Mask 3 shows why the outs matter:
// with none out the runner from second reaches third (mask 4), with one out the inning is over and
// he stays on second (mask 2).
TEST(DoublePlay, BaseSituationsAndOuts) {
    // To the shortstop; the batter (right-handed, speed 0) never wins.
    const std::vector<SituationRow> rows = {
        {0, 0, 1, 0, 0, false}, {0, 1, 2, 0, 0, false}, {0, 2, 3, 0, 0, false},
        {1, 0, 2, 0, 0, true},  {1, 1, 3, 0, 0, true},  {1, 2, 3, 1, 0, false},
        {2, 0, 1, 2, 0, false}, {2, 1, 2, 2, 0, false}, {2, 2, 3, 2, 0, false},
        {3, 0, 2, 4, 0, true},  {3, 1, 3, 2, 0, true},  {3, 2, 3, 3, 0, false},
        {4, 0, 1, 4, 0, false}, {4, 1, 2, 4, 0, false}, {4, 2, 3, 4, 0, false},
        {5, 0, 2, 0, 1, true},  {5, 1, 3, 4, 0, true},  {5, 2, 3, 5, 0, false},
        {6, 0, 1, 6, 0, false}, {6, 1, 2, 6, 0, false}, {6, 2, 3, 6, 0, false},
        {7, 0, 2, 4, 1, true},  {7, 1, 3, 6, 0, true},  {7, 2, 3, 7, 0, false},
    };
    for (const SituationRow& row : rows) {
        SCOPED_TRACE(mask_name(row.mask) + " outs " + std::to_string(row.outs));
        Play p;
        p.outs(row.outs);
        p.runners(row.mask);
        // Allowed throughout, so that the zero RBI checked below also means something in the rows
        // where a run scores.
        status->rbi_allowed = 1;
        p.play(55, 6);
        p.fx.die.push_roll(3, 0);
        // Bit 0 is the runner on first who can be forced at second. The & binds more tightly than
        // the &&, so this reads (mask & 1) and fewer than two outs.
        bool race = row.mask & 1 && row.outs < 2;
        // The other use of a d10: runners on but none on first. Mask 2 with no outs needs one d10
        // for this step; mask 0, or any mask with two outs, needs none.
        bool thrown = !race && row.outs < 2 && row.mask != 0;  // the lead-held step throws
        // Neither case can be true together with the other, so at most one d10 is queued. In the
        // race a 1 gives this batter 0 + 1 - 3 = -2, which keeps him out.
        if (race || thrown) p.fx.die.push_d(10, 1);
        narrate_double_play(1);
        EXPECT_EQ(status->outs, row.outs_after);
        EXPECT_EQ(p.occupied(), row.occupied_after);
        EXPECT_EQ(status->play_runs, row.runs);
        EXPECT_EQ(status->play_rbi, 0);
        EXPECT_EQ(p.fx.batter()->stats->dp(), row.doubled ? 1 : 0);
        // The code stays 55 only when both outs were made. That covers the two-out force at second
        // as well: one out, so 20.
        EXPECT_EQ(status->play_code, row.doubled ? 55 : 20);
        // Starts from zero here, so the row also shows that a double play does not push the count
        // below it.
        EXPECT_EQ(status->fatigue_count, 0);
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[DP6]"});
        // With two outs and a runner on first the short throw is to second and the force ends the
        // inning. The putout goes to the second baseman, and as the batter is not the man put out
        // his mark is "/" and not "#".
        if (row.mask & 1 && row.outs == 2) {
            EXPECT_TRUE(p.said("he flips it to second for the force"));
            EXPECT_EQ(p.putouts(4), 1);
            EXPECT_EQ(p.sheet(), "/");
        } else {
            EXPECT_EQ(p.sheet(), "#");
        }
        EXPECT_TRUE(p.fx.die.empty());
        p.fx.check();
    }
}

// A completed double play takes one off the count: 4 becomes 3, 1 becomes 0, and 0 stays 0. The
// last case needs a guard in the engine, since the count is written as an unsigned byte and 0 - 1
// would come back as 255.
TEST(DoublePlay, TroubleCountGoesDownButNotBelowZero) {
    for (int before : {0, 1, 4}) {
        SCOPED_TRACE(before);
        Play p;
        p.runners(1);
        status->fatigue_count = static_cast<std::uint8_t>(before);
        p.play(55, 6);
        p.script({R(3, 0), D(10, 1)});
        narrate_double_play(1);
        EXPECT_EQ(status->fatigue_count, before > 0 ? before - 1 : 0);
        p.fx.check();
    }
}

// --- the race at first --------------------------------------------------

struct RaceRow {
    const char* name;
    // A switch hitter takes the side opposite to the pitcher's throwing hand, so a row with 2 must
    // be read together with the next field.
    int bats;            // 0 right, 1 left, 2 switch
    int pitcher_throws;  // 0 right, 1 left
    int speed;
    // The batter's luck in the race: a higher number makes him faster to the bag.
    int d10;
    bool safe;
};

// The batter's value B is his speed plus the d10, less 3 if he hits right-handed, and he is safe
// only when B is greater than the pivot value P. With speed 5 against P = 8, a left-handed batter
// is out on a 3 (5 + 3 = 8) and safe on a 4 (9); a right-handed one is out on a 6 (5 + 6 - 3 = 8)
// and safe on a 7 (9).
TEST(DoublePlay, RaceAtFirst) {
    // Shortstop 3 + second baseman 4 + 1 at double-play depth: P = 8.
    const std::vector<RaceRow> rows = {
        {"left-handed B = P", 1, 0, 5, 3, false},
        {"left-handed B = P + 1", 1, 0, 5, 4, true},
        {"right-handed B = P (-3)", 0, 0, 5, 6, false},
        {"right-handed B = P + 1", 0, 0, 5, 7, true},
        {"switch against a lefty hits right-handed", 2, 1, 5, 6, false},
        {"switch against a lefty, B = P + 1", 2, 1, 5, 7, true},
        {"switch against a righty hits left-handed", 2, 0, 5, 4, true},
        {"speed 10 left-handed, d10 1: B = 11", 1, 0, 10, 1, true},
    };
    for (const RaceRow& row : rows) {
        SCOPED_TRACE(row.name);
        Play p;
        // First and third with nobody out: the runner on first sets up the force, and the runner
        // on third shows that the run scores when the batter beats the throw.
        p.runners(5);
        p.rating(6)->dp_rating() = 3;
        p.rating(4)->dp_rating() = 4;
        // The second baseman's depth counts because he is the pivot man on a ball to the
        // shortstop. A value of 2 adds one point, and without it P would be 7 and the tie rows
        // would come out safe.
        p.rating(4)->positioning() = 2;
        p.batter_facts()->bats() = static_cast<std::uint8_t>(row.bats);
        p.batter_facts()->speed() = static_cast<std::uint8_t>(row.speed);
        p.fx.pitcher()->facts->throws() = static_cast<std::uint8_t>(row.pitcher_throws);
        p.play(55, 6);
        // Opening 0 is told in a single line. Opening 1 takes two, which would shift the fixed
        // line numbers checked below.
        p.script({R(3, 0), D(10, static_cast<std::uint32_t>(row.d10))});
        narrate_double_play(1);
        EXPECT_EQ(p.lines()[1], "throws to second for one");
        EXPECT_EQ(p.lines()[2], "throwing to first.....");
        EXPECT_EQ(p.said("he beats the throw"), row.safe);
        EXPECT_EQ(p.said("they got him"), !row.safe);
        // The force at second stands whichever way the race ends.
        EXPECT_EQ(p.putouts(4), 1);  // the force at second
        EXPECT_EQ(p.assists(6), 1);
        if (row.safe) {
            EXPECT_EQ(status->outs, 1);
            // Losing the race leaves one out, so the code falls from 55 to 20, as on a double-play
            // ball that never had a force.
            EXPECT_EQ(status->play_code, 20);
            EXPECT_EQ(p.occupied(), 1);  // the batter on first, the runner from third home
            EXPECT_EQ(status->play_runs, 1);
            EXPECT_EQ(p.sheet(), "/");
            // The relay to first got nobody, so the second baseman has his putout at second but no
            // assist.
            EXPECT_EQ(p.assists(4), 0);
        } else {
            EXPECT_EQ(status->outs, 2);
            EXPECT_EQ(p.putouts(3), 1);
            EXPECT_EQ(p.assists(4), 1);
            EXPECT_EQ(p.sheet(), "#");
        }
        p.fx.check();
    }
}

// Calls the pivot sum directly, without a play. On a ball to the shortstop with both men at depth
// 0 it is 6 + 4 = 10; with the second baseman at depth 2 it is 11, while the shortstop's own depth
// changes nothing, because the point belongs to the man taking the throw at second.
TEST(DoublePlay, PivotValues) {
    // Every fielder's double-play rating is his position; the catcher's range 7.
    Play p;
    // A different rating for each position makes a wrong partner visible in the sum. With equal
    // ratings, adding the shortstop in place of the second baseman would go unnoticed.
    for (int k = 1; k <= 9; ++k) p.rating(k)->dp_rating() = static_cast<std::uint8_t>(k);
    // The catcher enters the sum with his range and not with his double-play rating: 7 + 6 = 13.
    // Had his rating of 2 been used the answer would be 8.
    p.rating(2)->range() = 7;
    struct Depth {
        int second, short_stop;
        // Indexed by position from 1 to 9, so the first entry is only a filler.
        int by_position[10];
    };
    // Positions 1, 5, 6: + second baseman; 2: range + shortstop, the
    // second baseman's depth; 3, 4 and the outfielders: + shortstop.
    const std::vector<Depth> depths = {
        {0, 0, {0, 5, 13, 9, 10, 9, 10, 13, 14, 15}},
        {2, 0, {0, 6, 14, 9, 10, 10, 11, 13, 14, 15}},
        {0, 2, {0, 5, 13, 10, 11, 9, 10, 14, 15, 16}},
    };
    for (const Depth& depth : depths) {
        // Both depths are written on each pass. The Play is shared by all the passes, and a depth
        // left from the one before would add its point again.
        p.rating(4)->positioning() = static_cast<std::uint8_t>(depth.second);
        p.rating(6)->positioning() = static_cast<std::uint8_t>(depth.short_stop);
        for (int position = 1; position <= 9; ++position)
            EXPECT_EQ(double_play_pivot_value(position), depth.by_position[position])
                << "position " << position << " depths " << depth.second << "/" << depth.short_stop;
    }
}

// The man who takes the throw at second is the one on the far side from the ball: the second
// baseman for the pitcher, third baseman and shortstop, the shortstop for the rest.
TEST(DoublePlay, PivotManAndOutfielders) {
    // fielder -> pivot man; an outfielder turns it like the second baseman.
    const int pivots[10] = {0, 4, 6, 6, 6, 4, 4, 6, 6, 6};
    for (int fielder = 1; fielder <= 9; ++fielder) {
        SCOPED_TRACE(fielder);
        Play p;
        p.runners(1);
        p.play(55, fielder);
        // The catcher has one fixed opening of his own and draws nothing for it, so a roll queued
        // for him would be left over and shift the d10.
        if (fielder != 2) p.fx.die.push_roll(3, 0);
        p.fx.die.push_d(10, 1);
        narrate_double_play(1);
        int pivot = pivots[fielder];
        EXPECT_EQ(p.putouts(pivot), 1);
        // The pivot man gets both credits: the putout for the force at second and the assist for
        // his throw to first.
        EXPECT_EQ(p.assists(pivot), 1);
        EXPECT_EQ(p.assists(fielder), 1);
        // When the first baseman starts the play he still takes the throw at the end, so he has an
        // assist and this putout as well.
        EXPECT_EQ(p.putouts(3), 1);
        EXPECT_EQ(status->outs, 2);
        EXPECT_TRUE(status->handled[pivot]);
        EXPECT_TRUE(status->handled[fielder]);
        p.fx.check();
    }
}

// With first base open nobody is forced, so the play is one out at first, and the side the ball
// was hit to decides what becomes of the runner on second. The d10 is for the throw in both cases.
TEST(DoublePlay, FirstBaseEmptyLeadFreeOrHeld) {
    // A runner on second ('N', not forced): the right side lets him go, the
    // left side looks him back; outfielders as the second baseman.
    const bool lead_free[10] = {false, false, false, true, true, false, false, true, true, true};
    for (int fielder = 1; fielder <= 9; ++fielder) {
        SCOPED_TRACE(fielder);
        Play p;
        p.runners(2);
        p.play(55, fielder);
        // The catcher has no opening roll here either.
        if (fielder != 2) p.fx.die.push_roll(3, 0);
        p.fx.die.push_d(10, 1);
        narrate_double_play(1);
        EXPECT_EQ(status->play_code, 20);
        EXPECT_EQ(status->outs, 1);
        EXPECT_EQ(p.said("he looks the runner on second back"), !lead_free[fielder]);
        // Let go, the runner moves from second to third (mask 4); looked back, he stays (mask 2).
        EXPECT_EQ(p.occupied(), lead_free[fielder] ? 4 : 2);
        // Also true for the first baseman: here he throws and does not take the ball to the bag
        // himself, as he does with the bases empty.
        EXPECT_EQ(p.assists(fielder), 1);
        EXPECT_EQ(p.sheet(), "#");
        EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{"[DP" + std::to_string(fielder) + "]"});
        EXPECT_TRUE(p.fx.die.empty());
        p.fx.check();
    }
}

// --- the throw's speed lines --------------------------------------------

TEST(Grounders, SpeedLines) {
    struct Row {
        int speed;
        const char* plain;    // after "the throw to first"; null nothing
        const char* advance;  // the same in the runners-advance grounder
    };
    const std::vector<Row> rows = {
        {0, nullptr, nullptr},
        {1, "in plenty of time", "in plenty of time"},
        {2, "with time to spare", "with time to spare"},
        {3, "got him by a step and a half", "got him by a step and a half"},
        {4, "in time", "in time"},
        {5, "got him by a step", "got him by a step"},
        {6, "just in time", "just in time"},
        {7, "got him by half a step", "it's close but he's out"},
        {8, "it's close but he's out", "got him by half a step"},
        {9, "nicked him...he's out", "nicked him...he's out"},
        {11, nullptr, nullptr},
    };
    for (const Row& row : rows)
        for (bool advance : {false, true}) {
            SCOPED_TRACE("speed " + std::to_string(row.speed) + (advance ? " advance" : " plain"));
            Play p;
            p.batter_facts()->speed() = static_cast<std::uint8_t>(row.speed);
            if (advance) {
                p.play(22, 6);
                // The plain grounder draws a fielding die between scene and throw; this routine
                // has it within the scene, so its script is one draw shorter. Both still reach the
                // throw as their third line.
                p.script({D(7, 1), R(6, 4)});
                narrate_grounder_runners_advance();
            } else {
                p.play(20, 6);
                p.script({D(7, 1), D(8, 1), R(5, 4)});
                narrate_grounder();
            }
            std::vector<std::string> lines = p.lines();
            ASSERT_EQ(lines[2], "the throw to first");
            const char* expected = advance ? row.advance : row.plain;
            if (expected) {
                ASSERT_EQ(lines.size(), 4u);
                EXPECT_EQ(lines[3], expected);
            } else {
                // For a speed without a remark the story must stop at the throw.
                EXPECT_EQ(lines.size(), 3u);
            }
            EXPECT_TRUE(p.fx.die.empty());
            p.fx.check();
        }
}

// A batter of speed 10 makes it so close that another d10 decides the call. In the plain grounder
// a 5 gives the reversed call alone and a 6 adds the argument; with the runners advancing a 9 is
// the near miss and a 10 the reversed call. The season on the card chooses the ending: stored 95
// is 1970 and has no replay, stored 96 is 1971 and has one.
TEST(Grounders, SpeedTenCalls) {
    struct Row {
        const char* name;
        bool advance;
        int season;  // stored: the year less 1875
        int d10;
        std::vector<std::string> after;  // the lines after "the throw to first"
    };
    const std::vector<std::string> old_call = {"the coach can't believe it", "Orvell can't believe it",
                                               "but that's the call"};
    const std::vector<std::string> replay = {"let's see the replay", "nope...he didn't get there",
                                             "the ump made the right call"};
    // Takes head by value, so it extends a copy and returns it. The shared endings are only read
    // and can be used in several rows.
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<Row> rows = {
        {"1970 card, d10 5", false, 95, 5, with({"SAFE...no, he's OUT"}, old_call)},
        {"1971 card, d10 5", false, 96, 5, with({"SAFE...no, he's OUT"}, replay)},
        {"argument from d10 6", false, 95, 6,
         with({"SAFE...no, he's OUT", "there'll be an argument about this one"}, old_call)},
        {"runners advance, d10 10, 1970 card", true, 95, 10, with({"SAFE...no, he's OUT"}, old_call)},
        {"runners advance, d10 10, 1971 card", true, 96, 10, with({"SAFE...no, he's OUT"}, replay)},
        {"runners advance, d10 9", true, 95, 9, {"oh so close", "but he's out of there"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play p;
        p.batter_facts()->speed() = 10;
        p.batter_facts()->season() = static_cast<std::uint8_t>(row.season);
        if (row.advance) {
            p.play(22, 6);
            p.script({D(7, 1), R(6, 4), D(10, static_cast<std::uint32_t>(row.d10))});
            narrate_grounder_runners_advance();
        } else {
            p.play(20, 6);
            p.script({D(7, 1), D(8, 1), R(5, 4), D(10, static_cast<std::uint32_t>(row.d10))});
            narrate_grounder();
        }
        std::vector<std::string> lines = p.lines();
        ASSERT_GE(lines.size(), 3u);
        // The first three lines are opening, fielding and throw, the same in every row, so the
        // comparison starts behind them.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), row.after);
        // The near miss pauses before "oh so close".
        bool paused = false;
        // The pause is an entry of its own kind in the sink, so it is looked for in the raw
        // entries and not in the list of texts.
        for (const Line& line : p.fx.sink.lines) paused |= line.kind == TellKind::pause;
        // Checked both ways: the near miss must pause and the reversed calls must not.
        EXPECT_EQ(paused, row.after.front() == "oh so close");
        EXPECT_EQ(status->outs, 1);
        EXPECT_TRUE(p.fx.die.empty());
        p.fx.check();
    }
}

// --- the fielder's remark -----------------------------------------------

TEST(Grounders, FielderRemarks) {
    struct Row {
        const char* name;
        void (*routine)();
        int code;
        int fielder;
        int range;
        std::vector<Draw1> draws;
        std::vector<std::string> remark;
    };
    const std::vector<Row> rows = {
        {"to first, range 8, d40 24", kToFirst, 20, 3, 8, {R(2, 0), R(6, 0), D(40, 24)}, {"Ulbright made it look easy"}},
        {"to first, range 8, d40 25", kToFirst, 20, 3, 8, {R(2, 0), R(6, 0), D(40, 25)},
         {"Ulbright is so smooth out there"}},
        {"to first, range 8, d40 26", kToFirst, 20, 3, 8, {R(2, 0), R(6, 0), D(40, 26)}, {}},
        {"to first, range 2, d40 24", kToFirst, 20, 3, 2, {R(2, 0), R(6, 0), D(40, 24)},
         {"Ulbright is no Skip Varnell, but he made the play"}},
        {"range to first, range 2, d40 25", kRangeToFirst, 27, 3, 2, {R(2, 0), R(6, 0), D(40, 25)},
         {"the word smooth may not apply", "but an out is an out"}},
        {"to first, range 3: no roll", kToFirst, 20, 3, 3, {R(2, 0), R(6, 0)}, {}},
        {"to first, range 7: no roll", kToFirst, 20, 3, 7, {R(2, 0), R(6, 0)}, {}},
        {"grounder, range 8, d25 24", kGrounder, 20, 6, 8, {D(7, 1), D(8, 1), R(5, 0), D(25, 24)},
         {"Ibbet made it look easy"}},
        {"grounder, range 10, d25 25", kGrounder, 20, 6, 10, {D(7, 1), D(8, 1), R(5, 0), D(25, 25)},
         {"Ibbet is so smooth out there"}},
        {"grounder, range 0, d25 25", kGrounder, 20, 6, 0, {D(7, 1), D(8, 1), R(5, 0), D(25, 25)},
         {"the word smooth may not apply", "but an out is an out"}},
        {"grounder, range 2, d25 1", kGrounder, 20, 6, 2, {D(7, 1), D(8, 1), R(5, 0), D(25, 1)}, {}},
        {"range grounder, range 9, d25 24", kRange, 27, 5, 9, {D(5, 1), R(6, 0), R(5, 0), D(25, 24)},
         {"Vantrees made it look easy"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play p;
        // Replaces the middling 5 that Play gives everybody, with which no remark is ever rolled.
        p.rating(row.fielder)->range() = static_cast<std::uint8_t>(row.range);
        p.play(row.code, row.fielder);
        p.script(row.draws);
        row.routine();
        std::vector<std::string> lines = p.lines();
        // Needed before the subtraction below: the sizes are unsigned, so a story shorter than its
        // remark would give a huge number and not a negative one.
        ASSERT_GE(lines.size(), row.remark.size());
        // The remark comes last, so this is the number of lines ahead of it, and the comparison
        // covers the tail alone.
        std::size_t own = lines.size() - row.remark.size();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + own, lines.end()), row.remark);
        EXPECT_TRUE(p.fx.die.empty());
        p.fx.check();
    }
}

// --- the bunt forms (code 0) ---------------------------------------------

TEST(Grounders, BuntForms) {
    struct Row {
        const char* name;
        void (*routine)();
        int fielder;
        int outs;
        int mask;
        std::vector<Draw1> draws;
        std::vector<std::string> lines;
        std::vector<std::string> tags;
        // The position credited with the putout. It is 3 for the usual throw to first. When the
        // first baseman fields the bunt somebody else must cover the bag: the pitcher with the
        // bases empty (1), the second baseman with a runner on (4).
        int putout;
    };
    // In the rows with the first baseman no throw is drawn, as the short toss is always told the
    // same way once the cover is known. The catcher's throw differs as well: R(6, 0) in the
    // runners-advance routine means "and he throws to first for the out" for the others, but for
    // him it is the ball that hits the runner inside the baseline.
    const std::vector<Row> rows = {
        {"grounder d3 1", kGrounder, 5, 0, 0, {D(3, 1), R(5, 0)},
         {"Orvell lays down a bunt", "it's a little harder than he would have liked",
          "the third baseman Vantrees picks it up", "and he throws to first for the out"}, {}, 3},
        {"grounder d3 3", kGrounder, 1, 0, 0, {D(3, 3), R(5, 0)},
         {"Orvell gets his bat on it", "the pitcher Marrick gets there quickly", "and he throws to first for the out"},
         {}, 3},
        {"grounder catcher", kGrounder, 2, 0, 0, {R(5, 0)},
         {"Orvell bunts, but it doesn't go very far", "the catcher Selden leaps from behind the plate", "he's got it",
          "and he throws to first for the out"}, {}, 3},
        {"grounder first baseman, bases empty", kGrounder, 3, 0, 0, {D(3, 2)},
         {"Orvell bunts a little flare", "the first baseman Ulbright plays it on the first hop",
          "he tosses to the pitcher Marrick covering", "in time"}, {}, 1},
        {"grounder first baseman, two outs, runner on", kGrounder, 3, 2, 1, {D(3, 2)},
         {"Orvell bunts a little flare", "the first baseman Ulbright plays it on the first hop",
          "he flips to the second baseman covering", "Orvell is out"}, {}, 4},
        {"advance d4 1, runner on, two outs", kAdvance, 5, 2, 1, {D(4, 1), R(6, 0)},
         {"Orvell lays down a bunt", "the third baseman Vantrees picks it up", "his only play is to first",
          "and he throws to first for the out"}, {"[G5a]"}, 3},
        {"advance d4 2", kAdvance, 1, 0, 0, {D(4, 2), R(6, 1)},
         {"Orvell drops a perfect bunt", "the pitcher Marrick plays it", "it's going to be close at first",
          "throws to first", "JUST got him"}, {"[G1a]"}, 3},
        {"advance d4 4", kAdvance, 5, 0, 0, {D(4, 4), R(6, 0)},
         {"Orvell bunts out in front of the plate", "the third baseman Vantrees has it", "he's got it",
          "and he throws to first for the out"}, {"[G5a]"}, 3},
        {"advance catcher: no scene", kAdvance, 2, 0, 0, {R(6, 0)},
         {"throws down to first", "and drills Orvell right in the back", "the umpire is calling time out",
          "Orvell was running inside the baseline", "he's out"}, {"[G2a]"}, 3},
        {"advance first baseman, runner on, sacrifice", kAdvance, 3, 0, 1, {D(4, 3)},
         {"Orvell gets his bat on it", "the first baseman Ulbright barehands it",
          "he flips to the second baseman covering", "Orvell is out", "sacrifice complete",
          "Tamsin goes from first to second"}, {"[G3a]"}, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Play p;
        // The outs go in before the runners and the play. Two outs keep a bunt with a runner on
        // inside the plain grounder, which would otherwise hand over to the runner step.
        p.outs(row.outs);
        p.runners(row.mask);
        p.play(0, row.fielder);
        p.script(row.draws);
        row.routine();
        EXPECT_EQ(p.lines(), row.lines);
        EXPECT_EQ(p.fx.sink.tags, row.tags);
        EXPECT_EQ(p.putouts(row.putout), 1);
        // The man who picks up the bunt always has the assist here, the first baseman too, since
        // the out is made by the man covering.
        EXPECT_EQ(p.assists(row.fielder), 1);
        EXPECT_EQ(status->outs, row.outs + 1);
        EXPECT_TRUE(p.fx.die.empty());
        p.fx.check();
    }
}

// --- the runners advancing on the out ------------------------------------

TEST(Grounders, RunnersAdvanceOnTheOut) {
    // Runners on second and third ('N': the runner on third goes without
    // being forced); the third out moves nobody.
    struct Row {
        int outs;
        int occupied_after;
        int runs;
    };
    for (const Row& row : std::vector<Row>{{0, 4, 1}, {1, 4, 1}, {2, 6, 0}}) {
        SCOPED_TRACE(row.outs);
        Play p;
        p.outs(row.outs);
        p.runners(6);
        // With the flag on, the run scored on this ground out is credited to the batter, whereas
        // the double-play tests set the same flag and expect no RBI.
        status->rbi_allowed = 1;
        p.play(22, 6);
        p.script({D(7, 1), R(6, 0)});
        narrate_grounder_runners_advance();
        EXPECT_EQ(status->outs, row.outs + 1);
        EXPECT_EQ(status->play_runs, row.runs);
        // The RBI follow the runs exactly, one for the run with fewer than two outs and none after
        // the third out.
        EXPECT_EQ(status->play_rbi, row.runs);
        EXPECT_EQ(p.occupied(), row.occupied_after);
        EXPECT_EQ(p.said("Brodde SCORES from third"), row.runs == 1);
        EXPECT_TRUE(p.fx.die.empty());
        p.fx.check();
    }
}

}  // namespace
