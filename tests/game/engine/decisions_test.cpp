// The human managers' throw and advance screens, read from the grid of a
// child that runs on a key script, the computer's recommendations before
// them, and the rule of the runner's way back.

#include "game/engine/decisions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/input/keys.h"
#include "support/keys_script.h"
#include "common/screen/window.h"
#include "support/fake_manager.h"
#include "game/engine/context.h"
#include "game/engine/throws.h"
#include "support/harness.h"

using namespace gxtest;
using gxtest::run_script;
using gxtest::Screen;

namespace {

// Key scripts are strings joined from these constants. in_child feeds one to a child, which
// snapshots the screen at each key read and returns the body's string as run.result; the parent
// then checks exit code, result and screens. Where a prompt or recommendation comes first, the
// leading kEnter dismisses it, so run.screens[0] is that page and the choice screen starts at
// run.screens[1].
const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
// An extended key is two bytes, a zero and a scan code. The explicit length 2 keeps both; built
// from the bare literal, the string would stop at the zero byte and be empty.
const std::string kUp = std::string("\0H", 2);
const std::string kDown = std::string("\0P", 2);
const std::string kPgUp = std::string("\0I", 2);
const std::string kPgDn = std::string("\0Q", 2);
const std::string kF10 = std::string("\0D", 2);

// The throw screen's inside: columns 9..72, rows 9..15.
constexpr int kX = 9, kY = 9, kWidth = 64;

// Rows count from 0 at the first line inside the frame. On a blank row find_last_not_of gives
// npos, npos + 1 wraps to 0 and the erase empties the string, so blank rows compare equal to "".
std::string inside(const Screen& s, int row) {
    std::string text = s.text(kX, kY + row, kWidth);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Finds the highlight by bit 0x08 of the attribute in the first column of rows 0 to 4, row 0 being
// the choice of no base. The topmost match wins, and -1 means that no bar is drawn.
int bar_row(const Screen& s) {
    for (int row = 0; row <= 4; ++row)
        if (s.attr_at(kX, kY + row) & 0x08) return row;
    return -1;
}

// The newline follows the last line too, so expected strings must end in "\n", while a run without
// lines gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A child with the fixture, screen output on and every key read shown.
template <typename Body>
gxtest::Run in_child(const std::string& script, Body body) {
    // The fixture is built inside the child, so what the body does to status, Base or decision
    // stays there. A value to be checked must travel in the returned string or be visible on a
    // screen.
    return run_script(script, [&] {
        Fixture fx;
        gxtest::FakeManager manager;
        screen_output = 1;
        // The hook gives one snapshot per key read, taken before the key acts. A two-byte key
        // counts once, so screens.size() is the number of keys the code asked for.
        set_key_hook(gxtest::snapshot_hook);
        return body(fx, manager);
    });
}

// Marks the runner on a base as trying to advance. Base 0 is the batter, who is not placed and
// gets just the mark and the chance. The chance is in tenths and is stored under the base being
// left: with code 104, going(fx, 1, 5) shows as 50% on the row of second base.
void going(Fixture& fx, int base, int chance, char letter = 'N') {
    if (base > 0) fx.put_runner(base, base + 1, letter);
    Base[base]->advance_decision = 1;
    decision->nail_chance[base] = static_cast<std::uint8_t>(chance);
}

// Covers the whole throw screen at once: one runner going with a nail chance, one stealing with a
// steal rating, the score row and the frame. Row numbers equal the target bases, so the runners
// from first and second fill rows 2 and 3.
TEST(ThrowScreen, RowsAndScore) {
    auto run = in_child(kEnter + kEnter, [](Fixture& fx, gxtest::FakeManager&) {
        status->play_code = 104;
        status->play_fielder = 8;
        status->inning = 7;
        fx.give_runs(true, 3);
        // The runs of the half in progress are added to the batting side's total: the road team is
        // given none beforehand, yet the score row reads RDS: 1.
        status->half_runs = 1;
        // Longer than three letters on purpose, as the score row has to cut it to HOM.
        home_team_abbreviation = "HOMERS";
        road_team_abbreviation = "RDS";
        going(fx, 1, 5);
        fx.put_runner(2, 3);
        // advance_decision is left unset here, so the 1 in the result can come only from
        // ask_throw_target itself.
        Base[2]->steal = 1;
        // The rating is the runner's chance of success, and the screen shows the defense's side of
        // it: 100 - 70 gives the 30% on the third base row.
        decision->steal_rating[1] = 70;
        int row = ask_throw_target();
        return std::to_string(row) + " " + std::to_string(Base[2]->advance_decision);
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "0 1");  // the stealing runner counts as trying
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_EQ(run.screens[0].row(1), "[Hit <ENTER> for a defensive decision]");
    EXPECT_EQ(run.screens[0].attr_at(1, 1), 0x70);
    const Screen& s = run.screens[1];
    // The label is padded to 24 columns, here 9 letters and 15 blanks, and two more blanks come
    // before the instruction.
    EXPECT_EQ(inside(s, 0), std::string("best play") + std::string(15, ' ') + "  [Highlight target base and hit return]");
    EXPECT_EQ(inside(s, 1), "");
    EXPECT_EQ(inside(s, 2), "second base      Tamsin           Chance to nail: 50%");
    EXPECT_EQ(inside(s, 3), "third base       Quaide           Chance to gun down: 30%");
    EXPECT_EQ(inside(s, 4), "");
    EXPECT_EQ(inside(s, 5), "");
    EXPECT_EQ(inside(s, 6), "RDS: 1 HOM: 3 Inn: 7");
    EXPECT_EQ(s.row(kY - 1), gxtest::frame_top(kX, kWidth));
    EXPECT_EQ(bar_row(s), 0);
}

// The batter's line on row 5 needs code 106 together with a going runner on second who does not
// carry the letter C. The other rows each break one of these conditions, and the label on row 0
// follows the play code alone.
TEST(ThrowScreen, RowZeroLabelAndTheBattersLine) {
    struct Row {
        int code;
        bool runner_on_second;
        char letter;
        const char* label;
        const char* batter_line;
    };
    const std::vector<Row> rows = {
        {106, true, 'N', "the cutoff man", "A throw allows the batter to move to second"},
        {106, true, 'A', "the cutoff man", "A throw allows the batter to move to second"},
        {106, true, 'C', "the cutoff man", ""},
        {106, false, 'N', "the cutoff man", ""},
        {140, true, 'N', "no play", ""},
        {104, true, 'N', "best play", ""},
        {20, true, 'N', "best play", ""},
    };
    for (const Row& row : rows) {
        auto run = in_child(kEnter + kEnter, [&row](Fixture& fx, gxtest::FakeManager&) {
            status->play_code = static_cast<std::int16_t>(row.code);
            status->play_fielder = 8;
            if (row.runner_on_second) going(fx, 2, 4, row.letter);
            else going(fx, 1, 4, row.letter);
            return std::to_string(ask_throw_target());
        });
        ASSERT_EQ(run.exit_code, 0) << run.err;
        ASSERT_EQ(run.screens.size(), 2u);
        std::string label = row.label;
        label.resize(24, ' ');
        EXPECT_EQ(inside(run.screens[1], 0), label + "  [Highlight target base and hit return]") << row.code;
        EXPECT_EQ(inside(run.screens[1], 5), row.batter_line) << row.code << " " << row.letter;
    }
}

// The bar stops on row 0 and on the rows of the going runners, skips the rest and wraps at both
// ends. With runners from first and third the stops are 0, 2 and 4, so Up from row 0 lands on 4
// and Up again on 2. PgUp and PgDn move like Up and Down.
TEST(ThrowScreen, BarMovesOverTheTryingRunners) {
    struct Row {
        const char* name;
        std::vector<int> bases;  // going runners
        std::string keys;
        // Where the bar stands when each key is read, before that key takes effect. The first
        // entry is therefore the starting row 0, and the last one is where Enter, Esc or F10 found
        // the bar.
        std::vector<int> bars;   // at each key of the screen
        int result;
    };
    const std::vector<Row> rows = {
        {"only the runner from first", {1}, kDown + kDown + kUp + kUp + kDown + kEnter, {0, 2, 0, 2, 0, 2}, 2},
        {"wrap over home", {1, 3}, kUp + kDown + kPgUp + kPgDn + kUp + kUp + kEnter, {0, 4, 0, 4, 0, 4, 2}, 2},
        {"the batter's row", {0, 2}, kDown + kDown + kDown + kEnter, {0, 1, 3, 0}, 0},
        {"escape", {1, 3}, kUp + kEsc, {0, 4}, 0},
        {"F10", {1}, kDown + kF10, {0, 2}, 0},
        {"other keys stay", {1}, std::string("x") + kDown + kEnter, {0, 0, 2}, 2},
    };
    for (const Row& row : rows) {
        auto run = in_child(kEnter + row.keys, [&row](Fixture& fx, gxtest::FakeManager&) {
            status->play_code = 104;
            status->play_fielder = 8;
            for (int base : row.bases) going(fx, base, 5);
            return std::to_string(ask_throw_target());
        });
        ASSERT_EQ(run.exit_code, 0) << row.name << run.err;
        EXPECT_EQ(run.result, std::to_string(row.result)) << row.name;
        // One screen more than there are bar positions, because the prompt's Enter is a key read
        // as well; the loop below skips it with i + 1.
        ASSERT_EQ(run.screens.size(), row.bars.size() + 1) << row.name;
        for (std::size_t i = 0; i < row.bars.size(); ++i)
            EXPECT_EQ(bar_row(run.screens[i + 1]), row.bars[i]) << row.name << " key " << i;
    }
}

// With code 18 a row stands for the base the runner left, not the one ahead: the runner from first
// is on row 1, where code 104 would put him on row 2. The returned target follows the same
// numbering.
TEST(ThrowScreen, LineDriveRowsShowTheRunnerOnTheirBase) {
    auto run = in_child(kEnter + kDown + kEnter, [](Fixture& fx, gxtest::FakeManager&) {
        status->play_code = 18;
        status->play_fielder = 6;
        going(fx, 1, 4);
        going(fx, 2, 10);
        return std::to_string(ask_throw_target());
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.result, "1");
    EXPECT_EQ(inside(run.screens[1], 1), "first base       Tamsin           Chance to nail: 40%");
    EXPECT_EQ(inside(run.screens[1], 2), "second base      Quaide           Chance to nail: 100%");
    EXPECT_EQ(inside(run.screens[1], 3), "");
}

// Esc and F10 make ask_throw_target return 0, and choose_throw then falls back on its own throw.
// With equal chances on first and second, codes 104 and 115 go after the lead runner at third,
// while 106 and 140 end with target 0.
TEST(ThrowScreen, EscapeGivesTheDefaultThrow) {
    struct Row {
        int code;
        std::string key;
        const char* line;
        int target;
    };
    const std::vector<Row> rows = {
        {104, kEsc, "throwing to third base", 3},
        {115, kF10, "the relay to third base", 3},
        {106, kEsc, "no play...", 0},
        {140, kEsc, "", 0},
    };
    for (const Row& row : rows) {
        auto run = in_child(kEnter + row.key, [&row](Fixture& fx, gxtest::FakeManager&) {
            status->play_code = static_cast<std::int16_t>(row.code);
            status->play_fielder = 8;
            going(fx, 2, 5);
            going(fx, 1, 5);
            choose_throw();
            return std::to_string(decision->throw_target) + "|" + joined(fx.sink.texts());
        });
        ASSERT_EQ(run.exit_code, 0) << run.err;
        // An empty line in the table means that nothing is narrated, so no newline may be expected
        // either.
        std::string lines = row.line[0] ? std::string(row.line) + "\n" : "";
        EXPECT_EQ(run.result, std::to_string(row.target) + "|" + lines) << row.code;
    }
}

// A nail chance of 10 is certain, so choose_throw takes that runner without asking the human or
// the manager. The empty script proves it: a key read would find no key and end the child with a
// failing exit code.
TEST(ThrowScreen, HopelessRunnerIsThrownAtWithoutAScreen) {
    auto run = in_child("", [](Fixture& fx, gxtest::FakeManager& manager) {
        status->play_code = 104;
        status->play_fielder = 8;
        going(fx, 2, 10);
        going(fx, 1, 5);
        choose_throw();
        return std::to_string(decision->throw_target) + " " + std::to_string(manager.calls.size()) + "|" +
               joined(fx.sink.texts());
    });
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.screens.empty());
    EXPECT_EQ(run.result, "3 0|throwing to third base\n");
}

// In fielding mode 1 the manager's advice replaces the prompt line and is only shown: Esc on the
// throw screen still returns 0 whatever was advised. Advice 0 is worded by play code, "Sure out"
// for 20 and "Don't throw" for 104 and 106.
TEST(ThrowScreen, Recommendations) {
    struct Row {
        int code;
        int advice;
        const char* text;
    };
    const std::vector<Row> rows = {
        {104, 2, "Recommend: Throw for second base"},
        {104, 4, "Recommend: Throw for home plate"},
        {18, 2, "Recommend: Throw for second base"},
        {20, 0, "Recommend: Sure out"},
        {104, 0, "Recommend: Don't throw"},
        {106, 0, "Recommend: Don't throw"},
    };
    for (const Row& row : rows) {
        auto run = in_child(kEnter + kEsc, [&row](Fixture& fx, gxtest::FakeManager& manager) {
            decision->fielding_mode = 1;
            status->play_code = static_cast<std::int16_t>(row.code);
            status->play_fielder = 8;
            going(fx, 2, 5);
            going(fx, 1, 5);
            manager.throws = {static_cast<std::int16_t>(row.advice)};
            int chosen = ask_throw_target();
            return std::to_string(chosen) + " " + std::to_string(manager.count("am_choose_throw"));
        });
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(run.result, "0 1") << row.text;
        ASSERT_EQ(run.screens.size(), 2u);
        EXPECT_EQ(run.screens[0].row(1), "") << "no prompt line in mode 1";
        std::string advice = run.screens[0].text(21, 11, 38);
        advice.erase(advice.find_last_not_of(' ') + 1);
        EXPECT_EQ(advice, row.text);
        EXPECT_EQ(run.screens[0].text(50, 23, 25), "Press <Enter> to continue");
    }
}

// The second argument of ask_advance is the nail chance in tenths, and the screen turns it into
// the runner's odds: 4 becomes 60%. Mode 0 starts with the prompt and never consults the manager;
// mode 1 asks him once and shows his advice first.
TEST(AdviceScreen, AskAdvance) {
    struct Row {
        const char* name;
        int mode;
        int advice;
        std::string key;
        int decided;
    };
    const std::vector<Row> rows = {
        {"yes", 0, 0, "y", 1},
        {"no", 0, 0, "n", 0},
        {"recommend go, yes", 1, 1, "Y", 1},
        {"recommend stay, no", 1, 0, "n", 0},
    };
    for (const Row& row : rows) {
        auto run = in_child(kEnter + row.key, [&row](Fixture& fx, gxtest::FakeManager& manager) {
            decision->batting_mode = static_cast<std::uint8_t>(row.mode);
            status->play_code = 104;
            status->play_fielder = 8;
            fx.put_runner(2, 3);
            manager.advances = {static_cast<std::int16_t>(row.advice)};
            ask_advance(2, 4);
            return std::to_string(Base[2]->advance_decision) + " " + std::to_string(manager.advance_asks.size());
        });
        ASSERT_EQ(run.exit_code, 0) << row.name << run.err;
        EXPECT_EQ(run.result, std::to_string(row.decided) + " " + (row.mode == 1 ? "1" : "0")) << row.name;
        ASSERT_EQ(run.screens.size(), 2u) << row.name;
        if (row.mode == 0) {
            EXPECT_EQ(run.screens[0].row(1), "[Hit <ENTER> for an offensive decision]");
        } else {
            std::string advice = run.screens[0].text(21, 11, 38);
            advice.erase(advice.find_last_not_of(' ') + 1);
            EXPECT_EQ(advice, row.advice ? "Recommend: Go for third base" : "Recommend: Don't go") << row.name;
        }
        EXPECT_EQ(run.screens[1].text(16, 11, 34), "Option: Quaide try for third base:");
        EXPECT_EQ(run.screens[1].text(16, 12, 38), " 60% chance of making it.  Go [y|n]?: ");
    }
}

// A chance of 10 sends the runner back with a narrated line and no key read. The hit and run lifts
// that shortcut, so the same chance brings up both screens.
TEST(AdviceScreen, HopelessRunnerGoesBack) {
    struct Row {
        const char* name;
        int base;
        int hit_and_run;
        bool asked;
    };
    const std::vector<Row> rows = {
        {"from third", 3, 0, false},
        {"from second, third empty", 2, 0, false},
        {"under the hit and run", 3, 1, true},
    };
    for (const Row& row : rows) {
        auto run = in_child(row.asked ? kEnter + "n" : "", [&row](Fixture& fx, gxtest::FakeManager&) {
            status->hit_and_run = static_cast<std::uint8_t>(row.hit_and_run);
            fx.put_runner(row.base, row.base + 1);
            ask_advance(row.base, 10);
            return joined(fx.sink.texts());
        });
        ASSERT_EQ(run.exit_code, 0) << row.name << run.err;
        EXPECT_EQ(run.screens.size(), row.asked ? 2u : 0u) << row.name;
        if (!row.asked) {
            EXPECT_EQ(run.result, std::string(row.base == 3 ? "Brodde returns to third base" : "Quaide returns to second base") + "\n")
                << row.name;
        }
    }
}

// With both sides run by the computer, the fake manager's answers stand in for keys. The order of
// the lines matters: the throw is told first, then the advance of the other runner, and the out
// last.
TEST(AdviceScreen, ComputerManagesWithoutScreens) {
    auto run = in_child("", [](Fixture& fx, gxtest::FakeManager& manager) {
        decision->batting_mode = kComputerManages;
        decision->fielding_mode = kComputerManages;
        status->play_code = 104;
        status->play_fielder = 8;
        fx.fielding().player(8)->defense(8)->arm() = 6;
        fx.put_runner(2, 3);
        Base[2]->player->facts->speed() = 5;
        going(fx, 1, 5);
        manager.advances = {1};
        manager.throws = {2};
        fx.die.push_d(10, 1);
        ask_runner_advance(2);
        resolve_advance_throw(1);
        return joined(fx.sink.texts());
    });
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.screens.empty());
    EXPECT_EQ(run.result, "throwing to second base\nQuaide goes from second to third\nTamsin is OUT at second base\n");
}

// The single Enter is spent on the prompt, so the throw screen waits for a key that never comes.
// The child must then stop with exit code 250 and print that screen to its error output, which
// makes a script that is too short easy to diagnose.
TEST(AdviceScreen, KeysRunningOutShowTheScreen) {
    auto run = in_child(kEnter, [](Fixture& fx, gxtest::FakeManager&) {
        status->play_code = 104;
        status->play_fielder = 8;
        going(fx, 1, 5);
        going(fx, 2, 5);
        return std::to_string(ask_throw_target());
    });
    EXPECT_EQ(run.exit_code, 250);
    EXPECT_NE(run.err.find("[Highlight target base and hit return]"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Chance to nail: 50%"), std::string::npos);
}

// A runner on third can go back in both rows. From second the way is barred by a runner on third,
// and from first by a runner on second or by one on third who is going: with first and third
// occupied, the answer turns on third_goes alone.
TEST(Decisions, MayReturnToBase) {
    struct Row {
        int base;
        std::vector<int> occupied;
        bool third_goes;
        bool expected;
    };
    const std::vector<Row> rows = {
        {3, {3}, false, true},          {3, {1, 2, 3}, true, true},  {2, {2}, false, true},
        {2, {2, 3}, false, false},      {1, {1}, false, true},       {1, {1, 2}, false, false},
        {1, {1, 3}, false, true},       {1, {1, 3}, true, false},    {1, {1, 2, 3}, false, false},
    };
    for (const Row& row : rows) {
        Fixture fx;
        for (int base : row.occupied) fx.put_runner(base, base + 1);
        Base[3]->advance_decision = row.third_goes;
        std::string label = "base " + std::to_string(row.base) + " with " + std::to_string(row.occupied.size());
        EXPECT_EQ(may_return_to_base(row.base), row.expected) << label;
    }
}

}  // namespace
