// The fly-ball outs (play codes 30..34) through the play dispatch: the
// catch and its mark, the runners tagging up by code, base situation and
// outs, the sacrifice fly, the out number, the ballpark's wall, the runners
// going back on the hit and run, and every roll table of the scenes.  The
// computer manager's side (DECISION modes 2) answers the advance asks.

#include "game/engine/flyouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/records/league.h"
#include "game/engine/booking.h"
#include "game/engine/context.h"
#include "game/engine/dispatch.h"
#include "game/engine/routines.h"
#include "support/fake_manager.h"
#include "support/harness.h"

using namespace gxtest;

namespace {

// The road team bats: runner k + 1 of its order stands on base k; the home
// team fields, slot p at position p.
const char* kRunner[4] = {"Orvell", "Tamsin", "Quaide", "Brodde"};

// One scripted fly ball. A test sets up outs and runners, queues the die's results and the
// manager's answers, and then calls run(). The queueing has to come first, because the play draws
// its rolls and asks its questions inside run(). Afterwards the test reads the sink, the bases and
// the books. The tables build a new Play for each row, so that no outs, runners or lines carry
// over.
struct Play {
    Fixture fx;
    FakeManager manager;
    Play() {
        install_play_routines();
        status->trace_on = 0;  // no pre-pitch scene
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
    }
    PLAYER* fielder(int p) { return fx.fielding().player(p); }
    // Runners on the bases of `mask` (1 first, 2 second, 4 third).
    void runners(int mask, char letter = 'A') {
        // Base b gets slot b + 1 of the batting order, because slot 1 is the batter, Orvell. Mask
        // 5, for example, puts Tamsin on first and Brodde on third. bases_now() depends on this
        // pairing through kRunner.
        for (int base = 1; base <= 3; ++base)
            if (mask & (1 << (base - 1))) fx.put_runner(base, base + 1, letter);
    }
    // Fast runners against arms of 0: every nail chance is 0, nobody is
    // thrown at, every runner who goes makes it.
    void no_throws() {
        for (int k = 1; k <= 9; ++k) fx.batting().player(k)->facts->speed() = 10;
        for (int p = 7; p <= 9; ++p) fielder(p)->defense(p)->arm() = 0;
    }
    // The earlier outs go through record_out(), so status->outs is n when the play starts. What
    // they left in the counts of the current play is then cleared, or it would be added to the
    // outs and chances of the play under test. They add no narration, which the exact line lists
    // in OutNumberNamesTheOutAboutToBeMade rely on.
    void prior_outs(int n) {
        for (int i = 0; i < n; ++i) record_out(2);
        status->play_outs = 0;
        status->handled[2] = 0;
    }
    // The play goes through the common dispatch, narrate_play(), so the choice of scene by code is
    // tested along with the scene itself. Each run ends with the fixture's own check.
    void run(int code, int position) {
        status->play_code = static_cast<std::int16_t>(code);
        status->play_fielder = static_cast<std::int16_t>(position);
        narrate_play();
        fx.check();
    }
    std::vector<std::string> lines() const { return fx.sink.texts(); }
    // Gives the index of the first line that equals the text exactly, or -1 when there is none.
    // Callers that compare two positions must rule out -1 first, since it sorts before every real
    // index.
    int line_of(const std::string& text) const {
        std::vector<std::string> all = lines();
        auto it = std::find(all.begin(), all.end(), text);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }
    bool said(const std::string& text) const { return fx.sink.has(text); }
    // Pauses are entries of the sink beside the spoken lines. They are counted here because
    // lines() does not show them.
    int pauses() const {
        int n = 0;
        for (const Line& line : fx.sink.lines) n += line.kind == TellKind::pause;
        return n;
    }
};

// Names the occupied bases for failure labels: mask 5 gives "13" and mask 0 gives "empty".
std::string mask_name(int mask) {
    std::string name;
    for (int base = 1; base <= 3; ++base)
        if (mask & (1 << (base - 1))) name += std::to_string(base);
    return name.empty() ? "empty" : name;
}

// Who stands on third, second and first now, by the base he started on.
std::string bases_now() {
    // The string reads third, second, first from left to right, as base b is written at index 3 -
    // b. If Tamsin, who started on first, now stands on second, the result is "-1-". An empty base
    // stays '-', and so does a base held by somebody who is not one of the three runners, the
    // batter included.
    std::string out = "---";
    for (int base = 3; base >= 1; --base) {
        const PLAYER* on = Base[base]->player;
        for (int from = 1; from <= 3; ++from)
            if (on && std::strcmp(player_last_name(on), kRunner[from]) == 0) out[3 - base] = static_cast<char>('0' + from);
    }
    return out;
}

// A scene that draws only its opening roll (and the out number's d10).
void plain_scene(ScriptedDie& die, int code) {
    // push_roll() takes a result counted from 0 and push_d() one counted from 1, so push_d(3, 1)
    // is the first of three outcomes. On 32 the d10 of 1 keeps the out number unspoken, and with
    // it the d3 that would pick its wording is not drawn. Code 34 is the default case.
    switch (code) {
    case 30: die.push_roll(8, 2); break;
    case 31: die.push_roll(4, 1); break;
    case 32:
        die.push_roll(5, 1);
        die.push_d(10, 1);
        break;
    case 33: die.push_roll(6, 1); break;
    default: die.push_d(3, 1); break;
    }
}

// Row 33 with mask 3 reads "2-1": the runner from second has moved to third and the one from first
// has stayed. The last four entries repeat the first four, because a runner on third scores and
// leaves the other bases as they would be without him.
struct CodeRow {
    int code;
    const char* tag;
    const char* after[8];  // bases after, by mask: empty, 1, 2, 12, 3, 13, 23, 123
};

TEST(FlyOuts, CodeByBasesByOuts) {
    // Every runner is aggressive ('A') and told to go when asked.
    const CodeRow rows[] = {
        {30, "[F8]", {"---", "--1", "-2-", "-21", "---", "--1", "-2-", "-21"}},
        {31, "[F8t]", {"---", "--1", "-2-", "-21", "---", "--1", "-2-", "-21"}},
        {32, "[F8?]", {"---", "--1", "-2-", "-21", "---", "--1", "-2-", "-21"}},
        {33, "[F8a]", {"---", "--1", "2--", "2-1", "---", "--1", "2--", "2-1"}},
        {34, "[F8+]", {"---", "-1-", "2--", "21-", "---", "-1-", "2--", "21-"}},
    };
    // Five codes, eight base situations and three out counts make 120 plays.
    for (const CodeRow& row : rows)
        for (int mask = 0; mask < 8; ++mask)
            for (int outs = 0; outs <= 2; ++outs) {
                Play p;
                p.no_throws();
                p.prior_outs(outs);
                p.runners(mask);
                // Three answers cover the largest case, one for each base. Unlike the die, the
                // list need not be used up.
                p.manager.advances = {1, 1, 1};
                plain_scene(p.fx.die, row.code);
                const std::string label = std::to_string(row.code) + " bases " + mask_name(mask) + " outs " +
                                          std::to_string(outs);
                // This has to be read before the play runs, since it is the expected result when
                // the catch is the third out and nobody may move.
                const std::string before = bases_now();
                p.run(row.code, 8);

                const bool third_out = outs == 2;
                // With fewer than two outs before the play, a runner on third scores in every row
                // here: all are aggressive and nobody is thrown at. The catch is then a sacrifice
                // fly. With two outs the same runner stays where he is.
                const bool sacrifice = !third_out && (mask & 4);
                EXPECT_TRUE(p.fx.die.empty()) << label;
                // After a third out the count stands at 3, so the play itself must not reset it
                // for the next half inning.
                EXPECT_EQ(status->outs, outs + 1) << label;
                EXPECT_EQ(bases_now(), third_out ? before : row.after[mask]) << label;
                EXPECT_EQ(status->play_runs, sacrifice ? 1 : 0) << label;
                // The plate appearance is booked either as an at-bat or as a sacrifice fly, never
                // as both. The batter's and the pitcher's books have to agree on which one it was.
                EXPECT_EQ(bat(p.fx.batter(), [](const STATS& s) { return int(s.ab()); }), sacrifice ? 0 : 1) << label;
                EXPECT_EQ(bat(p.fx.batter(), [](const STATS& s) { return int(s.sf()); }), sacrifice ? 1 : 0) << label;
                EXPECT_EQ(pit(p.fx.pitcher(), [](const PSTATS& s) { return int(s.sf()); }), sacrifice ? 1 : 0) << label;
                EXPECT_EQ(pit(p.fx.pitcher(), [](const PSTATS& s) { return int(s.ab()); }), sacrifice ? 0 : 1) << label;
                // A sacrifice fly overwrites the play code with 37. The tag checked below is still
                // that of the original code.
                EXPECT_EQ(status->play_code, sacrifice ? 37 : row.code) << label;
                EXPECT_EQ(p.fielder(8)->fstats->po(), 1) << label;
                EXPECT_EQ(p.fx.sink.tags, std::vector<std::string>{row.tag}) << label;
                // With the inning over there is nothing to decide, so the manager must not be
                // asked at all, even though answers are waiting.
                if (third_out) {
                    EXPECT_TRUE(p.manager.advance_asks.empty()) << label;
                }
            }
}

// One case of who goes and who stays. Take {33, 'C', 'A', {1, 1}, {3, 2}, 10, "2--", 1}: the
// manager sends the runner on third, then the one on second. A single throw with a d10 of 10 gets
// nobody, so one run scores and the runner from second ends on third. With the answer 0 the runner
// on third holds, and the one behind him is not even asked about.
struct LetterRow {
    int code;
    char third;
    char second;
    std::vector<std::int16_t> answers;  // the manager's, in order of the asks
    std::vector<int> asked;             // the bases asked about
    int throw_d10;                      // the throw's d10; 0: no throw
    const char* after;
    int runs;
};

TEST(FlyOuts, TagUpsByLetter) {
    // Runners on second and third (and first on 34).  Slow runners against
    // arms of 0: every chance is 4, the manager is asked, a d10 of 10 is
    // safe and 1 out.
    const LetterRow rows[] = {
        // 33: any letter but 'C' scores without a throw; a 'C' runner goes
        // only when sent, and then is a sacrifice fly too.
        {33, 'A', 'A', {1}, {2}, 10, "2--", 1},
        {33, 'N', 'N', {1}, {2}, 10, "2--", 1},
        {33, 'N', 'N', {0}, {2}, 0, "-2-", 1},
        {33, 'C', 'C', {1}, {3}, 10, "-2-", 1},
        {33, 'C', 'A', {1, 1}, {3, 2}, 10, "2--", 1},
        {33, 'C', 'C', {1}, {3}, 1, "-2-", 0},
        {33, 'C', 'A', {0}, {3}, 0, "32-", 0},
        {33, 'C', 'C', {0}, {3}, 0, "32-", 0},
        // 34: third scores whatever his letter; second moves up unless 'C';
        // first tries only when second is empty then.
        {34, 'C', 'A', {1}, {1}, 10, "21-", 1},
        {34, 'C', 'N', {0}, {1}, 0, "2-1", 1},
        {34, 'A', 'C', {}, {}, 0, "-21", 1},
        {34, 'N', 'C', {}, {}, 0, "-21", 1},
        // 30, 31, 32: only the runner on third, by his letter.
        {30, 'C', 'A', {}, {}, 0, "32-", 0},
        {30, 'N', 'A', {}, {}, 0, "32-", 0},
        {30, 'A', 'A', {1}, {3}, 10, "-2-", 1},
        {30, 'A', 'A', {1}, {3}, 1, "-2-", 0},
        {31, 'C', 'A', {1}, {3}, 10, "-2-", 1},
        {32, 'C', 'A', {0}, {3}, 0, "32-", 0},
    };
    for (const LetterRow& row : rows) {
        Play p;
        // Only the arms are set. The runners keep the fixture's speed, unlike in no_throws(),
        // which is what leaves a chance high enough for the manager to be asked.
        for (int position = 7; position <= 9; ++position) p.fielder(position)->defense(position)->arm() = 0;
        p.fx.put_runner(3, 4, row.third);
        p.fx.put_runner(2, 3, row.second);
        if (row.code == 34) p.fx.put_runner(1, 2, 'A');
        p.manager.advances = {row.answers.begin(), row.answers.end()};
        plain_scene(p.fx.die, row.code);
        // The throw is queued behind the rolls of the scene because it is drawn after the catch.
        // On 32 the scene brings a d10 of its own for the out number, so the order decides which
        // of the two gets which result.
        if (row.throw_d10) p.fx.die.push_d(10, static_cast<std::uint32_t>(row.throw_d10));
        const std::string label = std::to_string(row.code) + " third " + row.third + " second " + row.second +
                                  " throw " + std::to_string(row.throw_d10);
        p.run(row.code, 8);

        std::vector<int> asked;
        for (auto [base, chance] : p.manager.advance_asks) {
            asked.push_back(base);
            EXPECT_EQ(chance, row.code == 30 ? 7 : 4) << label;  // 30 adds 3 to the arm
        }
        // The order of the asks counts as well as their number: the lead runner is settled before
        // the one behind him.
        EXPECT_EQ(asked, row.asked) << label;
        std::string after = bases_now();
        if (row.code != 34) after[2] = '-';  // nobody on first there
        EXPECT_EQ(after, row.after) << label;
        EXPECT_EQ(status->play_runs, row.runs) << label;
        // Only the runner from third can score here, so the runs and the sacrifice flies are the
        // same number. If he is thrown out, row.runs is 0: the batter is charged an at-bat and the
        // code is not changed to 37.
        EXPECT_EQ(bat(p.fx.batter(), [](const STATS& s) { return int(s.sf()); }), row.runs) << label;
        EXPECT_EQ(pit(p.fx.pitcher(), [](const PSTATS& s) { return int(s.sf()); }), row.runs) << label;
        EXPECT_EQ(bat(p.fx.batter(), [](const STATS& s) { return int(s.ab()); }), 1 - row.runs) << label;
        EXPECT_EQ(status->play_code, row.runs ? 37 : row.code) << label;
        // An empty die proves that the throw was really made. A d10 queued for a throw that never
        // happened would still be there.
        EXPECT_TRUE(p.fx.die.empty()) << label;
    }
}

TEST(FlyOuts, TheTagUpCountsInTheReconstructionFromThirdOnly) {
    // A runner on third who stands on second in the error-free inning does
    // not move there on 30..33; on 34 he does (to third: no earned run yet).
    struct Row {
        int code;
        int shadow;
        int earned_runs;
        std::vector<std::uint8_t> shadow_runners;
    };
    // Each code is tried with the runner on third in both innings, and with him only on second in
    // the error-free one. With {33, 2, 0, {2}} the run counts on the scoreboard but is not earned,
    // and his shadow stays on second. With shadow 3 he scores in both, and the list is left empty.
    const Row rows[] = {
        {30, 3, 1, {}}, {30, 2, 0, {2}}, {33, 3, 1, {}}, {33, 2, 0, {2}}, {34, 3, 1, {}}, {34, 2, 0, {3}},
    };
    for (const Row& row : rows) {
        Play p;
        p.no_throws();
        p.fx.put_runner(3, 4, 'A', 1, row.shadow);
        plain_scene(p.fx.die, row.code);
        p.run(row.code, 9);
        const std::string label = std::to_string(row.code) + " shadow " + std::to_string(row.shadow);
        EXPECT_EQ(status->play_runs, 1) << label;
        EXPECT_EQ(status->half_earned_runs, row.earned_runs) << label;
        EXPECT_EQ(errinfo->shadow_runners, row.shadow_runners) << label;
    }
}

TEST(FlyOuts, OutNumberNamesTheOutAboutToBeMade) {
    struct Row {
        int outs;
        bool third_occupied;
        int d10;
        int d3;  // 0: not drawn
        const char* line;  // "" none
    };
    // A d10 of 6 or more speaks the out number, and a d3 then picks the wording: 1 "for out
    // number", 2 "for the ... out of the inning", 3 "and that's out number". On a 5 the d3 is not
    // drawn. In the last row a runner on third with one out silences the line in spite of the 10,
    // but the d10 is still used up.
    const Row rows[] = {
        {0, false, 6, 2, "for the first out of the inning"},
        {1, false, 10, 2, "for the second out of the inning"},
        {2, false, 7, 2, "for the third out of the inning"},
        {0, false, 6, 1, "for out number one"},
        {1, false, 6, 3, "and that's out number two"},
        {2, false, 9, 1, "for out number three"},
        {0, false, 5, 0, ""},
        {1, true, 10, 0, ""},
    };
    for (const Row& row : rows) {
        Play p;
        p.prior_outs(row.outs);
        if (row.third_occupied) p.fx.put_runner(3, 4, 'C');
        p.fx.die.push_roll(5, 1);
        p.fx.die.push_d(10, static_cast<std::uint32_t>(row.d10));
        if (row.d3) p.fx.die.push_d(3, static_cast<std::uint32_t>(row.d3));
        // The runner on third is asked about on 32 even though his letter is 'C'. The answer 0
        // holds him, so no throw is drawn and no line is added to the scene.
        if (row.third_occupied) p.manager.advances = {0};
        p.run(32, 7);
        const std::string label = "outs " + std::to_string(row.outs) + " d10 " + std::to_string(row.d10);
        const std::vector<std::string> lines = p.lines();
        const std::vector<std::string> scene = {"A high fly ball", "the left fielder Greaves drifts over",
                                                "camps under it", "he's got it"};
        std::vector<std::string> want = scene;
        if (*row.line) want.push_back(row.line);
        // The whole list is compared, which also proves that the out number is the last thing said
        // and that nothing is said in the silent rows.
        EXPECT_EQ(lines, want) << label;
        EXPECT_TRUE(p.fx.die.empty()) << label;
    }
}

// Taking the array by reference keeps its size, so sizeof field is 32 and not the size of a
// pointer. The rest of the field is zero-filled. A text of 32 characters or more would fill it
// with no terminating zero, and a reader must then go by the field's length.
void fill(char (&field)[32], const char* text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text, std::min(sizeof field, std::strlen(text)));
}

TEST(FlyOuts, TheHomeWallInTheScenes) {
    TEAM park;
    fill(park.lf_wall, "the Ivy Fence");
    fill(park.cf_wall, "");
    fill(park.rf_wall, "the Scoreboard");
    struct Row {
        const TEAM* home;
        int position;
        const char* line;
    };
    // The name comes from the field of the fielder's position. A blank name, an infielder or a
    // missing home team each fall back to "the wall". The null row stands last, so the final value
    // this loop gives the global is not the address of the local park.
    const Row rows[] = {
        {&park, 7, "he's at the base of the Ivy Fence"},
        {&park, 9, "he's at the base of the Scoreboard"},
        {&park, 8, "he's at the base of the wall"},
        {&park, 6, "he's at the base of the wall"},
        {&park, 3, "he's at the base of the wall"},
        {nullptr, 7, "he's at the base of the wall"},
    };
    for (const Row& row : rows) {
        Play p;
        home_team_facts = row.home;
        p.fx.die.push_d(3, 2);
        p.run(34, row.position);
        EXPECT_TRUE(p.said(row.line)) << row.position;
        // The pause is not among the texts, so the two lines count as neighbours even when it
        // falls between them.
        EXPECT_EQ(p.line_of("he leaps") + 1, p.line_of("and makes the catch")) << row.position;
        EXPECT_EQ(p.pauses(), 1) << row.position;
        // Then a field other than the outfield in another play: no leftover.
        p.fx.sink.clear();
        p.fx.set_batter(2);
        // These two rolls lead 33 to the scene that ends in front of the wall. The catcher has no
        // wall of his own, so a name kept from the first play would show up in place of "the
        // wall".
        p.fx.die.push_roll(6, 4);
        p.fx.die.push_roll(4, 1);
        p.run(33, 2);
        EXPECT_TRUE(p.said("and makes the catch in front of the wall")) << row.position;
    }
}

TEST(FlyOuts, RunnersReturnOnTheHitAndRun) {
    struct Row {
        int code;
        int mask;
        int outs;
        const char* line;  // "" none
    };
    // With only first occupied the runner is named, and with first and second occupied one line
    // covers both. A runner on third is not mentioned: mask 5 reads like mask 1. With two outs
    // before the play the catch ends the inning, and nobody is sent back.
    const Row rows[] = {
        {30, 1, 0, "Tamsin returns to first"},      {31, 3, 1, "the runners return to first and second"},
        {32, 1, 1, "Tamsin returns to first"},      {33, 3, 0, "the runners return to first and second"},
        {34, 5, 0, "Tamsin returns to first"},      {34, 7, 1, "the runners return to first and second"},
        {30, 1, 2, ""},                             {34, 5, 2, ""},
    };
    for (const Row& row : rows) {
        Play p;
        p.no_throws();
        p.prior_outs(row.outs);
        p.runners(row.mask, 'C');
        status->hit_and_run = 1;
        plain_scene(p.fx.die, row.code);
        // When the runner on first goes back alone, one more roll out of three is drawn, and 0
        // gives the wording in the table. With two runners, or after the third out, there is no
        // such roll, and queueing one would fail the check for an empty die.
        if ((row.mask & 2) == 0 && row.outs < 2) p.fx.die.push_roll(3, 0);
        const std::string label = std::to_string(row.code) + " bases " + mask_name(row.mask);
        p.run(row.code, 8);
        EXPECT_TRUE(p.fx.die.empty()) << label;
        if (!*row.line) {
            EXPECT_EQ(p.line_of("Tamsin returns to first"), -1) << label;
            continue;
        }
        // This must be an ASSERT: a missing line gives -1, which would pass the "comes before"
        // comparison below.
        ASSERT_GE(p.line_of(row.line), 0) << label;
        // On 34 the runners go back before the runner on third scores.
        if (row.code == 34) {
            EXPECT_LT(p.line_of(row.line), p.line_of("Brodde SCORES from third")) << label;
        }
    }
}

// --- the roll tables -------------------------------------------------

struct Draw2 {
    std::uint32_t n;
    std::uint32_t roll;  // 0-based
};

// One path through a scene: the rolls in the order they are drawn, and the exact lines and pauses
// they must produce.
struct SceneRow {
    int code;  // 0: the diving catch alone
    int position;
    std::vector<Draw2> draws;
    std::vector<std::string> lines;
    int pauses;
};

// Later draws depend on earlier ones. On 30, rolls 6 and 7 of 8 draw from 3; a 2 there draws from
// 2 as well, and 0 or 1 then gives one or two "still coming" lines. On 33, roll 4 of 6 opens four
// variants, and the last splits on a d10 between 7 and 8. Roll 3 on 33 and roll 2 on 34 go on to
// the scenes of the diving catch, which draw again from 6. The last 10 on the 32 rows is the out
// number's, kept low to stay silent.
TEST(FlyOuts, EveryRollOfTheScenes) {
    // Bases empty, nobody out: the scene's draws are all there is.
    const std::vector<SceneRow> rows = {
        {30, 8, {{8, 0}}, {"Flare towards the center fielder Kestler", "he charges in...and makes the catch"}, 0},
        {30, 7, {{8, 1}}, {"Flare towards the left fielder Greaves", "he charges in...and makes the catch"}, 0},
        {30, 9, {{8, 2}}, {"Line drive", "right at the right fielder Yarrow", "he makes the catch"}, 0},
        {30, 6, {{8, 3}}, {"Line drive", "right at the shortstop Ibbet", "he makes the catch"}, 0},
        {30, 7, {{8, 4}},
         {"Pop fly", "the shortstop Ibbet is going back", "the left fielder Greaves is coming in",
          "Greaves calls for it...and makes the catch"}, 0},
        {30, 8, {{8, 5}},
         {"Pop fly", "Ibbet and Norcott are giving chase", "the center fielder Kestler is charging in", "he slides",
          "and makes the catch"}, 0},
        {30, 9, {{8, 4}},
         {"Pop fly", "the second baseman Norcott is backing up", "the rightfielder Yarrow waves him off",
          "he's under it", "and makes the catch"}, 0},
        {30, 5, {{8, 5}}, {"Pop fly"}, 0},
        {30, 8, {{8, 6}, {3, 1}}, {"Popped into short center field", "here comes Kestler", "and he makes the catch"}, 0},
        {30, 7, {{8, 7}, {3, 2}, {2, 0}},
         {"Popped into short left field", "here comes Greaves", "still coming", "and he makes the catch"}, 0},
        {30, 9, {{8, 6}, {3, 2}, {2, 1}},
         {"Popped into short right field", "here comes Yarrow", "still coming", "still coming",
          "and he makes the catch"}, 0},
        {32, 8, {{5, 0}, {10, 8}, {10, 0}},
         {"Fly ball to center field", "Kestler comes in a few steps", "pounds the glove a few times",
          "and makes the catch"}, 0},
        {32, 8, {{5, 0}, {10, 7}, {10, 0}}, {"Fly ball to center field", "Kestler comes in a few steps", "and makes the catch"}, 0},
        {32, 7, {{5, 1}, {10, 0}},
         {"A high fly ball", "the left fielder Greaves drifts over", "camps under it", "he's got it"}, 0},
        {32, 9, {{5, 2}, {10, 0}}, {"Swing and a fly ball to right field", "Yarrow's under it", "and makes the catch"}, 0},
        {32, 7, {{5, 3}, {10, 0}},
         {"It's a fly ball towards left field", "Greaves is after it", "he might get there", "and he makes the catch"}, 0},
        {32, 8, {{5, 4}, {10, 0}},
         {"Swing and a high, fly ball", "the center fielder Kestler is drifting back", "he's there",
          "and he makes the catch"}, 0},
        {31, 9, {{4, 0}, {10, 7}},
         {"Fly ball to right field", "Yarrow backs up a few steps", "he waits for it", "and makes the catch"}, 0},
        {31, 9, {{4, 0}, {10, 6}}, {"Fly ball to right field", "Yarrow backs up a few steps", "and makes the catch"}, 0},
        {31, 8, {{4, 1}},
         {"A high fly ball", "the center fielder Kestler drifts over", "back a few steps", "camps under it",
          "and makes the catch"}, 0},
        {31, 7, {{4, 2}},
         {"Swing and a fly ball to left field", "Greaves has a bead on it", "he gets there", "and makes the catch"}, 0},
        {31, 8, {{4, 3}},
         {"Swing and a high, fly ball", "the center fielder Kestler is drifting back", "on the warning track",
          "he's there", "and he makes the catch"}, 0},
        {33, 8, {{6, 0}},
         {"Line drive", "it's long run for the center fielder Kestler", "he gets there and makes the catch"}, 0},
        {33, 7, {{6, 1}},
         {"A long fly ball", "the left fielder Greaves is going back for it",
          "he stops just short of the warning track", "and makes the catch"}, 0},
        {33, 7, {{6, 2}},
         {"A long fly ball down the line", "the left fielder Greaves may get there", "he does",
          "and he makes the catch"}, 0},
        {33, 9, {{6, 2}},
         {"A long fly ball down the line", "the right fielder Yarrow may get there", "he does",
          "and he makes the catch"}, 0},
        {33, 8, {{6, 2}},
         {"A long fly ball in the gap", "the center fielder Kestler may get there", "he does",
          "and he makes the catch"}, 0},
        {33, 6, {{6, 2}}, {"the shortstop Ibbet may get there", "he does", "and he makes the catch"}, 0},
        {33, 8, {{6, 3}, {6, 0}},
         {"There's a line drive to center field", "and it's sinking fast", "Kestler dives", "and makes the catch"}, 1},
        {33, 7, {{6, 4}, {4, 0}},
         {"A long drive", "well hit", "Orvell got all of it", "Greaves waits at the base of the wall",
          "and hauls it in"}, 0},
        {33, 8, {{6, 4}, {4, 1}},
         {"Swing and a high fly ball", "back", "back", "Kestler is under it", "and makes the catch in front of the wall"},
         0},
        {33, 9, {{6, 4}, {4, 2}},
         {"A mighty swing", "Orvell unleashed a screamer", "Yarrow goes back to the wall", "and makes the catch"}, 0},
        {33, 7, {{6, 4}, {4, 3}, {10, 8}},
         {"Big swing", "Orvell crunched it", "sailing towards the wall", "Greaves is back there", "he makes the catch"},
         0},
        {33, 7, {{6, 4}, {4, 3}, {10, 7}},
         {"Swing and a high fly ball", "it's deep", "but Greaves has room", "back to the wall", "he makes the catch"}, 0},
        {33, 8, {{6, 5}},
         {"Swing and a high, fly ball", "the center fielder Kestler is drifting back", "on the warning track",
          "to the wall", "and he makes the catch"}, 0},
        {34, 7, {{3, 0}},
         {"He got all of it", "it's a long fly ball to left field", "Greaves is racing back for it",
          "he's at the base of the wall", "he leaps", "and makes the catch"}, 1},
        {34, 8, {{3, 1}},
         {"He got all of it", "it's a long fly ball to center field", "Kestler is racing back for it",
          "he's at the base of the wall", "he leaps", "and makes the catch"}, 1},
        {34, 9, {{3, 2}, {6, 2}},
         {"Line drive", "into the right center field gap", "the right fielder Yarrow is after it", "he jumps",
          "and makes a great catch"}, 1},
        {0, 7, {{6, 0}},
         {"There's a line drive to left field", "and it's sinking fast", "Greaves dives", "and makes the catch"}, 1},
        {0, 9, {{6, 1}},
         {"There's a line drive to right field", "and it's sinking fast", "Yarrow dives", "and makes the catch"}, 1},
        {0, 8, {{6, 3}},
         {"Line drive", "into the left center field gap", "the center fielder Kestler is after it", "he jumps",
          "and makes a great catch"}, 1},
        {0, 7, {{6, 2}},
         {"Line drive", "into the left center field gap", "the left fielder Greaves is after it", "he jumps",
          "and makes a great catch"}, 1},
        {0, 8, {{6, 4}},
         {"Orvell uncorks a screamer", "it's headed for center field", "Kestler comes out of nowhere", "he reaches out",
          "and makes the catch"}, 1},
        {0, 9, {{6, 5}, {10, 9}},
         {"There's a line drive to right field", "and it's sinking fast", "Yarrow dives", "he gets a glove on it",
          "and comes up with it!", "what a catch by Yarrow", "never thought he'd get there"}, 1},
        {0, 9, {{6, 5}, {10, 8}},
         {"There's a line drive to right field", "and it's sinking fast", "Yarrow dives", "he gets a glove on it",
          "and comes up with it!", "what a catch by Yarrow"}, 1},
    };
    for (const SceneRow& row : rows) {
        Play p;
        for (const Draw2& draw : row.draws) p.fx.die.push_roll(draw.n, draw.roll);
        std::string label = std::to_string(row.code) + " F" + std::to_string(row.position) + " roll";
        for (const Draw2& draw : row.draws) label += " " + std::to_string(draw.n) + ":" + std::to_string(draw.roll);
        if (row.code == 0) {
            // The diving catch is called directly, without the dispatch, so the fielder has to be
            // set by hand. It only narrates: the tag and the out belong to the play that uses it.
            status->play_fielder = static_cast<std::int16_t>(row.position);
            narrate_diving_catch();
            EXPECT_TRUE(p.fx.sink.tags.empty()) << label;
            EXPECT_EQ(status->outs, 0) << label;
        } else {
            p.run(row.code, row.position);
            EXPECT_EQ(status->outs, 1) << label;
            EXPECT_EQ(p.fx.sink.tags.size(), 1u) << label;
        }
        EXPECT_EQ(p.lines(), row.lines) << label;
        EXPECT_EQ(p.pauses(), row.pauses) << label;
        EXPECT_TRUE(p.fx.die.empty()) << label;
        // The first line starts the play; every later one continues it.
        for (std::size_t i = 0; i < p.fx.sink.lines.size(); ++i) {
            // The index runs over all entries of the sink, pauses included. Pauses have a kind of
            // their own and are passed over.
            const Line& line = p.fx.sink.lines[i];
            if (line.kind == TellKind::pause) continue;
            EXPECT_EQ(line.kind, i == 0 ? TellKind::first : TellKind::cont) << label << " line " << i;
        }
    }
}

TEST(FlyOuts, SacrificeFlyRollThreeNeedsRunnersAndFewerThanTwoOuts) {
    struct Row {
        int mask;
        int outs;
        bool great_catch;
    };
    // The same roll of 3 leads to two scenes. With a runner on and fewer than two outs it is a
    // long fly ball that needs no further draw. With the bases empty or two outs it becomes the
    // diving catch, whose second roll of 4 is the "screamer".
    const Row rows[] = {{1, 0, false}, {2, 1, false}, {0, 0, true}, {1, 2, true}};
    for (const Row& row : rows) {
        Play p;
        p.no_throws();
        p.prior_outs(row.outs);
        p.runners(row.mask, 'C');
        p.fx.die.push_roll(6, 3);
        if (row.great_catch) p.fx.die.push_roll(6, 4);
        p.run(33, 9);
        const std::string label = mask_name(row.mask) + " outs " + std::to_string(row.outs);
        EXPECT_EQ(p.lines().front(), row.great_catch ? "Orvell uncorks a screamer" : "Orvell hits a long fly ball")
            << label;
        if (!row.great_catch) {
            EXPECT_TRUE(p.said("the right fielder Yarrow is going back for it")) << label;
        }
        EXPECT_TRUE(p.fx.die.empty()) << label;
    }
}

TEST(FlyOuts, TheCatchIsBookedForTheFielder) {
    Play p;
    p.fx.die.push_roll(8, 2);
    p.run(30, 9);
    EXPECT_EQ(p.fielder(9)->fstats->po(), 1);
    EXPECT_EQ(status->handled[9], 1);
    EXPECT_EQ(pit(p.fx.pitcher(), [](const PSTATS& s) { return int(s.outs()); }), 1);
    // Building a std::string compares the text and not the addresses, and equality means that the
    // batter's sheet holds this one mark and nothing else.
    EXPECT_EQ(std::string(current_batter->scoresheet), "#");
}

}  // namespace
