// The substitution screens, each run by a key script in a child on the
// harness sides with an index of each team (road batting, home fielding),
// read back from the screens and the game state.

#include "game/control/subscreens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/files/optionload.h"
#include "common/files/playerlist.h"
#include "common/input/keys.h"
#include "common/records/options.h"
#include "common/records/teamindex.h"
#include "common/screen/envflags.h"
#include "common/screen/narration.h"
#include "common/screen/window.h"
#include "game/control/gamedata.h"
#include "game/control/ingame_calls.h"
#include "game/control/playstep.h"
#include "game/control/substitution.h"
#include "support/keys_script.h"
#include "support/sub_sides.h"

using namespace std::string_literals;
using gxtest::Subs;

namespace {

// Extended keys are a zero byte followed by a scan code. The s suffix keeps the zero: without it
// the literal would be cut there and the string would be empty. Enter and Esc are single
// characters and do not need it.
const std::string kUp = "\0H"s, kDown = "\0P"s, kPgUp = "\0I"s, kPgDn = "\0Q"s, kF10 = "\0D"s, kEnter = "\r",
                  kEsc = "\x1B";

// Home bench places 0 and 1 are pitchers with a real-season line.
void make_relievers(Subs& s) {
    // These two places come up as Ashgrove and Birchley in the bullpen list, so the order here
    // decides which name the key scripts below select.
    for (int place : {0, 1}) {
        PLAYER* p = s.bench(s.fx.home, place)->player;
        p->mlpstats->h() = 30;
        p->mlpstats->g() = 20;
        p->facts->relief() = 2;
    }
}

// The pitcher now pitching has faced a batter.
void has_faced_one(Subs&) { pitcher_now_pitching->player->pstats_vs_right->bf() = 1; }

// The ring check's breaches (the scripted counts of the other checks are
// not the sides' own).
std::string breaches(Subs& s) {
    // The text is empty when the ring is sound. Tests append it to their result, so any breach
    // makes the comparison with the expected string fail and shows its wording.
    std::string text;
    for (const gxtest::Breach& b : s.fx.checker.check(s.fx.home, s.fx.road))
        if (b.group == "Ring") text += " " + b.text + ";";
    return text;
}

// Runs `body` on fresh sides in a child, the leagues of both teams the
// sides' league, with the screens taken at each key.
gxtest::Run run_screen(const std::string& keys, const std::function<std::string(Subs&)>& body) {
    // Whatever the body changes in the globals stays in the child, and only its string comes back.
    // A body whose keys run out never returns: the child then ends with code 250, which several
    // tests expect.
    return gxtest::run_script(keys, [&] {
        set_key_hook(gxtest::snapshot_hook);
        Subs s;
        screen_output = 1;  // the sides start silent
        home_league = road_league = &s.league;
        home_batting_ring = s.fx.home.ring;
        road_batting_ring = s.fx.road.ring;
        std::string result = body(s);
        // The globals point into s, which is destroyed when this lambda returns, so they are
        // cleared first.
        home_league = road_league = nullptr;
        home_batting_ring = road_batting_ring = nullptr;
        return result;
    });
}

// Where `text` stands on the screen as "row:column", or "none".
std::string find_on(const gxtest::Screen& screen, const std::string& text) {
    // Rows and columns count from 1, while find counts from 0: a match at offset 2 of row 4 gives
    // "4:3". The topmost matching row wins, and a text that runs over two rows is not found.
    for (int y = 1; y <= 25; ++y) {
        const std::size_t at = screen.row(y).find(text);
        if (at != std::string::npos) return std::to_string(y) + ":" + std::to_string(at + 1);
    }
    return "none";
}

// The screens are searched in the order of the keys, so the place returned is the one on the
// earliest screen that shows the text.
std::string find_any(const gxtest::Run& run, const std::string& text) {
    for (const gxtest::Screen& screen : run.screens) {
        const std::string at = find_on(screen, text);
        if (at != "none") return at;
    }
    return "none";
}

// ---------------------------------------------------------------------
// The pitching change.

TEST(PitchingChangeScreen, HeaderTexts) {
    // An empty string in lines means that the row is not compared, not that it must be blank.
    struct Case {
        const char* what;
        int inning, home_runs, road_runs, half_runs;
        std::vector<int> bases;
        std::vector<std::string> lines;  // rows 19, 20, 21 from column 10
        bool highlighted;
    };
    // The margin is seen from the fielding home side, with the runs of the current half-inning
    // added to the road score. With 3 home runs, 1 road run and 3 in this half, 3 - (1 + 3) = -1,
    // hence "Trailing by 1 run".
    const Case cases[] = {
        {"tied, bases empty", 3, 0, 0, 0, {},
         {std::string(19, ' ') + "Non-critical Situation", std::string(25, ' ') + "Score tied",
          std::string(18, ' ') + "Inning: 3   Bases empty"}, false},
        {"ahead by one", 4, 2, 1, 0, {1},
         {"", std::string(22, ' ') + "Ahead by 1 run", std::string(16, ' ') + "Inning: 4   Runner on first"}, false},
        {"ahead by two", 5, 3, 1, 0, {1, 3},
         {"", std::string(22, ' ') + "Ahead by 2 runs", std::string(12, ' ') + "Inning: 5   Runners on the corners"},
         false},
        {"the half-inning's runs count", 6, 3, 1, 3, {2, 3},
         {"", std::string(20, ' ') + "Trailing by 1 run",
          std::string(10, ' ') + "Inning: 6   Runners on second and third"}, false},
        {"trailing by three, loaded", 7, 0, 3, 0, {1, 2, 3},
         {"", std::string(20, ' ') + "Trailing by 3 runs", std::string(17, ' ') + "Inning: 7   Bases loaded"}, false},
        {"a save situation late", 9, 4, 3, 0, {},
         {std::string(21, ' ') + "CRITICAL SITUATION", std::string(22, ' ') + "Ahead by 1 run", ""}, true},
        {"a save situation before the 8th is not critical", 7, 4, 3, 0, {},
         {std::string(19, ' ') + "Non-critical Situation", "", ""}, false},
    };
    for (const Case& c : cases) {
        // The script holds a single key, so exactly one screen is taken: the prompt as it stood
        // before F10 was handled.
        const gxtest::Run run = run_screen(kF10, [&](Subs& s) {
            make_relievers(s);
            status->inning = static_cast<std::uint8_t>(c.inning);
            status->home_runs = static_cast<std::int16_t>(c.home_runs);
            status->road_runs = static_cast<std::int16_t>(c.road_runs);
            status->half_runs = static_cast<std::int16_t>(c.half_runs);
            // The second argument is the runner's place in the batting order, so batter 2 stands
            // on first, batter 3 on second and batter 4 on third.
            for (int base : c.bases) s.fx.put_runner(base, base + 1);
            WINDOW* window = open_window(3, 2, 75, 15, 1);
            PlayerListHandle list = alloc_player_list();
            ScopedCurrentList listed(list.get());
            show_bullpen(s.league, s.home_index, s.fx.home.ring, 0, 0, 0);
            const bool none = select_new_pitcher(s.league, s.home_index) == nullptr;
            close_window(window);
            return std::to_string(none);
        });
        ASSERT_EQ(run.exit_code, 0) << c.what << run.err;
        EXPECT_EQ(run.result, "1") << c.what << ": F10 brings nobody in";
        ASSERT_EQ(run.screens.size(), 1u) << c.what;
        const gxtest::Screen& screen = run.screens[0];
        for (int i = 0; i < 3; ++i) {
            if (c.lines[i].empty()) continue;
            std::string row = screen.text(10, 19 + i, 60);
            // Trailing blanks are dropped before the comparison. In a row of blanks only, the
            // search returns npos, and npos + 1 wraps to 0, so the whole row is erased.
            row.erase(row.find_last_not_of(' ') + 1);
            EXPECT_EQ(row, c.lines[i]) << c.what << " line " << i + 1;
        }
        EXPECT_EQ(screen.text(10, 22, 52), "      Select new pitcher -- F10 to exit/<F7> to Look") << c.what;
        EXPECT_EQ(screen.text(10, 18, 1), "\xCD") << c.what << ": the inside at 10, 19";
        // Bit 0x08 of the attribute is high intensity. Column 31 is offset 21 of a text read from
        // column 10, which is the first letter of "CRITICAL SITUATION" and the third of
        // "Non-critical Situation", so both headings have a letter at the tested cell.
        EXPECT_EQ((screen.attr_at(31, 19) & 0x08) != 0, c.highlighted) << c.what;
    }
}

TEST(PitchingChangeScreen, ChangePitcher) {
    struct Case {
        const char* what;
        std::string keys;
        std::function<void(Subs&)> setup;
        std::string result;    // the new pitcher's name, or "none"
        std::string on_screen;  // a text seen
        int exit_code;
    };
    // Everything the emergency list needs is set together: a pitcher with nine runs against him,
    // rest rules in force, and two relievers whose rest is 3. The flags are on the heap because
    // current_flags must outlive this setup; the test body deletes them.
    const auto must_go = [](Subs& s) {
        make_relievers(s);
        has_faced_one(s);
        FLAGS* flags = new FLAGS{};
        flags->bytes[11] = 1;  // rest rules
        current_flags = flags;
        for (int place : {0, 1}) s.bench(s.fx.home, place)->rest = 3;
        pitcher_now_pitching->player->pstats_vs_right->r() = 9;
    };
    // The first two cases run the same script and setup, and differ only in the line of the
    // refusal they look for. The two cases with an out differ in the bases: an out on his line
    // lets the pitcher go while the inning has no outs and nobody is on, but not once a runner
    // stands on first.
    const std::vector<Case> cases = {
        {"a pitcher who faced nobody stays", kEnter, [](Subs& s) { make_relievers(s); }, "none",
         "must face at least one batter", 0},
        {"...in the middle of an inning", kEnter, [](Subs& s) { make_relievers(s); }, "none",
         "...or finish this inning", 0},
        {"with an out at the start of an inning he may go", kF10,
         [](Subs& s) {
             make_relievers(s);
             pitcher_now_pitching->player->pstats_vs_left->outs() = 1;
             status->outs = 0;
         },
         "none", "Ashgrove", 0},
        {"an out in the middle of an inning is not enough", kEnter,
         [](Subs& s) {
             make_relievers(s);
             pitcher_now_pitching->player->pstats_vs_left->outs() = 1;
             s.fx.put_runner(1, 2);
         },
         "none", "before he can be removed", 0},
        {"the first reliever", kEnter + kEnter, [&](Subs& s) { make_relievers(s); has_faced_one(s); }, "Ashgrove",
         "Announcing: Now pitching... Ashgrove Rating: 2", 0},
        {"the second reliever", kDown + kEnter + kEnter,
         [&](Subs& s) { make_relievers(s); has_faced_one(s); }, "Birchley", "Birchley", 0},
        {"F10 keeps the pitcher", kF10, [&](Subs& s) { make_relievers(s); has_faced_one(s); }, "none",
         "Select new pitcher", 0},
        {"the emergency list when he must go", kEnter + kEnter, must_go, "Ashgrove no rest", "Ashgrove", 0},
        {"F10 on the emergency list: he keeps his condition", kF10, must_go, "none condition 0", "Birchley", 0},
        {"the keys end in the list", "", [&](Subs& s) { make_relievers(s); has_faced_one(s); }, "", "", 250},
    };
    for (const Case& c : cases) {
        const gxtest::Run run = run_screen(c.keys, [&](Subs& s) {
            c.setup(s);
            // The old pitcher is remembered before the change, because place_relief_pitcher needs
            // both him and the slot of the new man.
            PITCHER* old = pitcher_now_pitching;
            LINEUP* in = change_pitcher();
            std::string result = in ? player_last_name(in->player) : "none";
            if (pitching_change_window) result += " window left open";
            // The condition is read before place_relief_pitcher runs, so this shows what
            // change_pitcher itself has set.
            if (in && pitcher_now_pitching->condition == kConditionNoRest && pitcher_now_pitching->needs_rest)
                result += " no rest";
            // Only the must_go cases set current_flags, so the other refusals stay a plain "none".
            if (!in && current_flags) result += " condition " + std::to_string(pitcher_now_pitching->condition);
            if (in) {
                // change_pitcher only picks the man. The ring is altered here, and is checked
                // straight afterwards.
                place_relief_pitcher(old, in);
                result += breaches(s);
            }
            delete current_flags;
            current_flags = nullptr;
            return result;
        });
        EXPECT_EQ(run.exit_code, c.exit_code) << c.what << run.err;
        // When the keys ran out, the body never returned, so there is no result to compare.
        if (c.exit_code != 0) continue;
        EXPECT_EQ(run.result, c.result) << c.what;
        EXPECT_NE(find_any(run, c.on_screen), "none") << c.what << ": " << c.on_screen;
    }
}

TEST(PitchingChangeScreen, ListsInTheChangeWindow) {
    const gxtest::Run run = run_screen(kF10, [](Subs& s) {
        make_relievers(s);
        has_faced_one(s);
        return std::to_string(change_pitcher() == nullptr);
    });
    // A missing or extra screen stops the test here, before the first one is indexed.
    ASSERT_EQ(run.screens.size(), 1u);
    const gxtest::Screen& screen = run.screens[0];
    EXPECT_EQ(screen.text(3, 1, 1), "\xCD") << "the inside at 3, 2";
    EXPECT_EQ(find_on(screen, "Ashgrove"), "4:3") << "line 1 of the list in its third row";
    EXPECT_EQ(screen.text(10, 22, 12), "      Select");
    EXPECT_EQ(run.result, "1");
}

// ---------------------------------------------------------------------
// Pinch hitter and pinch runner.

TEST(PinchScreens, PinchHitter) {
    struct Case {
        const char* what;
        std::string keys;
        std::string result;
    };
    // Two Enters bring a man in: one picks him in the list, and one more is needed before the menu
    // returns. F10 and Esc take a single key, and the "c" moves the cursor to the first name with
    // that letter, Coldwell.
    const Case cases[] = {
        {"the first of the bench", kEnter + kEnter, "Ashgrove"},
        {"F10 leaves the batter up", kF10, "none continues"},
        {"Esc too", kEsc, "none continues"},
        {"F7 shows no card yet", "\0A"s + kF10, "none continues"},
        {"a letter search", "c" + kEnter + kEnter, "Coldwell"},
    };
    for (const Case& c : cases) {
        const gxtest::Run run = run_screen(c.keys, [](Subs& s) {
            // The road bench batting: the home team's bench for the test.
            s.fx.set_batter(3);
            // The harness has the road side batting. The pitcher, the batter and both index
            // pointers are switched together, since the menu would otherwise mix one team's bench
            // with the other's batter.
            status->half = 4;
            pitcher_now_pitching = s.fx.road.pitchers;
            current_batter = s.fx.home.slot(3);
            batting_team_index = s.home_index;
            fielding_team_index = s.road_index;
            LINEUP* before = current_batter;
            pinch_hit_menu();
            // A pinch hitter is recognised by current_batter pointing to another slot. When the
            // pointer is unchanged, the flag must say that the at-bat goes on, which gives "none
            // continues".
            std::string result = current_batter == before ? "none" : player_last_name(current_batter->player);
            if (status->at_bat_continues && current_batter == before) result += " continues";
            if (list_window || current_list) result += " list left";
            return result;
        });
        EXPECT_EQ(run.exit_code, 0) << c.what << run.err;
        EXPECT_EQ(run.result, c.result) << c.what;
        ASSERT_FALSE(run.screens.empty());
        EXPECT_NE(find_on(run.screens[0], "Select pinch hitter for "), "none") << c.what;
        // Only the row is compared, so the prompt may start in any column of row 20.
        EXPECT_EQ(find_on(run.screens[0], "Select pinch hitter for ").substr(0, 3), "20:") << c.what;
    }
    // With no keys at all, the first wait ends the child, so the empty string after the call is
    // never returned.
    EXPECT_EQ(run_screen("", [](Subs&) {
                  pinch_hit_menu();
                  return ""s;
              }).exit_code,
              250)
        << "end of keys";
}

TEST(PinchScreens, PinchRunner) {
    struct Case {
        const char* what;
        std::string keys;
        std::string result;
        const char* on_screen;
    };
    // The first Enter chooses the runner and the second the man from the bench. The last case
    // cancels between the two, after a base has been chosen, and must still leave both runners in
    // place.
    const Case cases[] = {
        {"the runner on second", kDown + kEnter + kEnter + kEnter, "2 Ashgrove", "is running for"},
        {"the runner on first", kEnter + kEnter + kEnter, "1 Ashgrove", "Select pinch runner -- F10 to exit/<F7> to look"},
        {"F10 in the runner choice", kF10, "none", "Speed:"},
        {"F10 in the bench", kEnter + kF10, "none", "Select pinch runner"},
    };
    for (const Case& c : cases) {
        const gxtest::Run run = run_screen(c.keys, [&](Subs& s) {
            status->half = 4;
            pitcher_now_pitching = s.fx.road.pitchers;
            current_batter = s.fx.home.slot(5);
            batting_team_index = s.home_index;
            fielding_team_index = s.road_index;
            s.fx.put_runner(1, 2);
            s.fx.put_runner(2, 3);
            // put_runner fills the bases from the batting road side. The players are replaced with
            // home players so that the runners belong to the team whose bench is offered.
            Base[1]->player = s.fx.home.player(2);
            Base[2]->player = s.fx.home.player(3);
            pinch_run_menu();
            std::string result = "none";
            // The base is reported along with the name, so a runner put on the wrong base fails
            // the test even if the right man came in.
            for (int base = 1; base <= 2; ++base)
                if (Base[base]->pinch_runner)
                    result = std::to_string(base) + " " + player_last_name(Base[base]->player);
            if (!status->at_bat_continues) result += " at bat ends";
            return result;
        });
        EXPECT_EQ(run.exit_code, 0) << c.what << run.err;
        EXPECT_EQ(run.result, c.result) << c.what;
        EXPECT_NE(find_any(run, c.on_screen), "none") << c.what;
    }
}

TEST(PinchScreens, NoRunnerNoScreen) {
    const gxtest::Run run = run_screen("", [](Subs&) {
        // The flag starts at 0, so the 1 expected below can only come from the menu. The empty key
        // script would end the child with 250 if the menu waited for a key.
        status->at_bat_continues = 0;
        pinch_run_menu();
        return std::to_string(status->at_bat_continues);
    });
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.result, "1");
    EXPECT_TRUE(run.screens.empty());
}

// The play loop's disabled batter, manager mode 0: a pinch hitter from
// the bench, asked again until one comes in.
TEST(PinchScreens, DisabledBatterInModeZero) {
    struct Case {
        const char* what;
        std::string keys;
        std::string result;
        int exit_code;
    };
    // The message takes an Enter before the list opens. In the second case F10 leaves the list,
    // the message returns and takes another Enter, and Down then reaches the second man, Holloway.
    const Case cases[] = {
        {"the first of the bench", kEnter + kEnter + kEnter, "Gorsey 0", 0},
        {"F10 asks again", kEnter + kF10 + kEnter + kDown + kEnter + kEnter, "Holloway 0", 0},
        {"the keys end", kEnter + kF10, "", 250},
    };
    for (const Case& c : cases) {
        const gxtest::Run run = run_screen(c.keys, [](Subs& s) {
            decision->batting_mode = 0;
            // Batter 3 is up and slot 4 is injured, so the step to the next batter lands on the
            // man who cannot play.
            s.fx.set_batter(3);
            s.fx.road.slot(4)->injured = 1;
            bring_up_next_batter();
            // The name comes from home plate, Base[0], not from the ring, and the digit after it
            // is the at-bat flag, which must be 0 once the new man is up.
            std::string result = std::string(player_last_name(Base[0]->player)) + " " +
                                 std::to_string(status->at_bat_continues);
            if (list_window || current_list) result += " list left";
            return result + breaches(s);
        });
        EXPECT_EQ(run.exit_code, c.exit_code) << c.what << run.err;
        if (c.exit_code) continue;
        EXPECT_EQ(run.result, c.result) << c.what;
        EXPECT_NE(find_any(run, "You must pinchhit for "), "none") << c.what;
        EXPECT_NE(find_any(run, "He's been injured"), "none") << c.what;
        EXPECT_NE(find_any(run, "pinchhitting for"), "none") << c.what;
    }
}

// ---------------------------------------------------------------------
// The runner choice.

TEST(ChooseRunner, Keys) {
    struct Case {
        const char* what;
        std::vector<int> bases;  // occupied; a negative base holds a pinch runner
        int flag;
        std::string keys;
        int result;
        bool asks;
    };
    // The cursor passes over bases that are not offered. With runners on first and third, Down
    // goes from 1 to 3, and a second Down wraps back to 1. With flag 12 and a pinch runner on
    // first, the cursor starts on 2, and Up skips 1 and wraps to 3.
    const Case cases[] = {
        {"nobody on", {}, 0, "", 0, false},
        {"one runner is taken without asking", {2}, 0, "", 2, false},
        {"flag 12 asks for one runner too", {2}, 12, kEnter, 2, true},
        {"the cursor starts on the first listed base", {2, 3}, 0, kEnter, 2, true},
        {"Up on first wraps to third", {1, 2, 3}, 0, kUp + kEnter, 3, true},
        {"PgUp as Up", {1, 2, 3}, 0, kPgUp + kPgUp + kEnter, 2, true},
        {"Down on third wraps to first", {1, 3}, 0, kDown + kDown + kEnter, 1, true},
        {"PgDn skips an empty base", {1, 3}, 0, kPgDn + kEnter, 3, true},
        {"other keys are ignored", {1, 2}, 0, "x" + kEnter, 1, true},
        {"F10", {1, 2}, 0, kF10, 0, true},
        {"Esc", {1, 2}, 0, kEsc, 0, true},
        {"flag 12 skips a pinch runner", {-1, 2, 3}, 12, kUp + kEnter, 3, true},
        {"flag 12 with only pinch runners", {-1, -3}, 12, "", 0, false},
        {"a pinch runner is offered without the flag", {-1, 3}, 0, kEnter, 1, true},
    };
    for (const Case& c : cases) {
        const gxtest::Run run = run_screen(c.keys, [&](Subs& s) {
            for (int b : c.bases) {
                // The sign carries the pinch-runner mark: -3 puts a runner on third and sets
                // pinch_runner there, while 3 leaves it clear.
                const int base = b < 0 ? -b : b;
                s.fx.put_runner(base, base + 1);
                Base[base]->pinch_runner = b < 0;
            }
            return std::to_string(choose_runner(static_cast<std::int16_t>(c.flag)));
        });
        EXPECT_EQ(run.exit_code, 0) << c.what << run.err;
        EXPECT_EQ(run.result, std::to_string(c.result)) << c.what;
        // A screen is taken at each key, so an empty list proves that the choice was made without
        // asking.
        EXPECT_EQ(!run.screens.empty(), c.asks) << c.what;
    }
    // Down moves the cursor but chooses nothing, so the next wait finds no key and ends the child.
    const gxtest::Run ended = run_screen(kDown, [](Subs& s) {
        s.fx.put_runner(1, 2);
        s.fx.put_runner(2, 3);
        return std::to_string(choose_runner(0));
    });
    EXPECT_EQ(ended.exit_code, 250) << "end of keys";
}

TEST(ChooseRunner, LinesAndCursor) {
    // Each screen is taken before its key acts. The first one shows the cursor where it starts,
    // and the second shows it after Down, while Enter is pending.
    const gxtest::Run run = run_screen(kDown + kEnter, [](Subs& s) {
        s.fx.put_runner(1, 2, 'A');
        s.fx.put_runner(3, 4, 'C');
        // Batters 2 and 4 are the men just put on first and third. A speed of 5 is printed as " 5"
        // and 12 as "12", which keeps the columns aligned.
        s.fx.road.player(2)->facts->speed() = 5;
        s.fx.road.player(4)->facts->speed() = 12;
        return std::to_string(choose_runner(0));
    });
    ASSERT_EQ(run.screens.size(), 2u);
    const gxtest::Screen& first = run.screens[0];
    EXPECT_EQ(first.text(5, 18, 1), "\xCD") << "the inside at 5, 19";
    EXPECT_NE(first.text(5, 19, 1), " ") << "the runner's name at column 1";
    EXPECT_EQ(first.text(20, 19, 42), "[first      ]  Speed: 5 Coached:AGGRESSIVE");
    // Each base has its own fixed row, 18 plus its number, so third stays on row 21 even with
    // nobody on second.
    EXPECT_EQ(first.text(5, 20, 60), std::string(60, ' ')) << "an empty base leaves its line empty";
    EXPECT_EQ(first.text(20, 21, 44), "[third      ]  Speed:12 Coached:CONSERVATIVE");
    EXPECT_NE(first.attr_at(5, 19) & 0x08, 0) << "the name under the cursor in high intensity";
    EXPECT_EQ(first.attr_at(5, 21) & 0x08, 0);
    const gxtest::Screen& moved = run.screens[1];
    EXPECT_EQ(moved.attr_at(5, 19) & 0x08, 0) << "the name left in normal intensity";
    EXPECT_NE(moved.attr_at(5, 21) & 0x08, 0);
    EXPECT_EQ(run.result, "3");
}

// ---------------------------------------------------------------------
// The defensive substitution.

// The home side fields; its defence list in the list window.
struct DefenseCase {
    // setup may be null and then changes nothing. outcome runs in the child after the menu has
    // returned, while the list is still open, and its text is compared with expected.
    const char* what;
    std::string keys;
    std::function<void(Subs&)> setup;
    std::function<std::string(Subs&)> outcome;
    std::string expected;
    const char* on_screen;
    int move_allowed = 1;  // 0: the slot menu of slot 6 with moving forbidden
};

gxtest::Run run_defense(const DefenseCase& c) {
    return run_screen(c.keys, [&](Subs& s) {
        // The pitcher has always faced a batter here, so the cases that bring in a new pitcher are
        // not turned away by the one-batter rule.
        has_faced_one(s);
        make_relievers(s);
        // The case's own setup runs last, so it can build on the common state or override it.
        if (c.setup) c.setup(s);
        list_window = open_window(3, 2, 75, 23, 1);
        PlayerListHandle list = alloc_player_list();
        ScopedCurrentList listed(list.get());
        show_defense_list(s.league, s.home_index);
        if (c.move_allowed) {
            defensive_substitution(s.league, s.fx.home.ring);
        } else {
            // This branch calls the slot menu directly, so it must open the prompt window itself.
            // It also clears the pointer afterwards, because a prompt window left over is reported
            // as a failure below.
            prompt_window = open_window(3, 20, 75, 5, 1);
            substitution_choice(s.league, 6, s.fx.home.ring, 0);
            close_window(prompt_window);
            prompt_window = nullptr;
        }
        std::string result = c.outcome(s) + breaches(s);
        if (prompt_window) result += " prompt window left";
        // The screen may refill the current list but must leave the global pointing at the one
        // opened here.
        if (current_list != list.get()) result += " list reference changed";
        close_window(list_window);
        list_window = nullptr;
        return result;
    });
}

// The bench player of the list's first line, listed again and not marked.
std::string bench_free(Subs& s, int place) {
    // Places 0 and 1 are the relievers, so place 2 is the first man the defence list offers.
    const IDXENTRY* e = s.bench(s.fx.home, place);
    std::string result = is_in_game(s.league, e->id, s.home_index) ? "marked" : "free";
    // The count is reset before the list is built again, so the search below sees only what the
    // new build put in.
    current_list->count = 0;
    build_defense_list(s.league, s.home_index, 0);
    bool listed = false;
    for (int i = 0; i < current_list->count; ++i) listed |= current_list->entries[i].id == e->id;
    return result + (listed ? " listed" : " not listed");
}

// The play-by-play script into a temporary file (the child's own).
void write_script(Subs&) {
    // The flags are static because envflags still points to them after this function returns.
    static ENVFLAGS flags{};
    flags.bytes[1] = 1;
    envflags = &flags;
    script_file = std::tmpfile();
}

std::string script_text() {
    std::string text;
    if (!script_file) return text;
    // The stream was last written to. C requires a flush or a repositioning before it is read, and
    // the rewind also makes the reading start at the first line.
    std::fflush(script_file);
    std::rewind(script_file);
    // The character is held in an int, so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(script_file)) != EOF;) text += static_cast<char>(c);
    return text;
}

// The slot is looked up again by its place in the order, so the name is that of whoever holds the
// place after the substitution.
std::string slot_player(Subs& s, int order) {
    return player_last_name(find_batting_slot(s.fx.home.ring, order)->player);
}

TEST(DefenseScreen, SlotMenu) {
    const auto same_short = [](Subs& s) { return slot_player(s, 6); };
    const auto bench_catcher = [](Subs& s) { return bench_free(s, 2); };
    const auto dh_and_faced = [](Subs& s) {
        s.use_dh();
        has_faced_one(s);
    };
    // A script reads as slot, action, then answers. "7m8y" takes slot 7, chooses Move, names
    // position 8 and confirms. The result "10" is two checks: fielders[8] is now slot 7, and the
    // man in slot 8 has position 0, with no place in the field. "1my3y" first agrees to end the
    // DH, which empties fielders[10], and then moves slot 1 to position 3.
    const std::vector<DefenseCase> cases = {
        {"Return leaves", kEnter, nullptr, same_short, "Ibbet", "Change what batting slot (1-9, Return to Exit): "},
        {"0 leaves", "0", nullptr, same_short, "Ibbet", "Change what batting slot"},
        {"another key at the menu", "6x", nullptr, same_short, "Ibbet", "Your choice: "},
        {"a bench player at short", "6r" + kDown + kDown + kEnter + "6", write_script,
         [](Subs& s) { return slot_player(s, 6) + " " + std::to_string(fielders[6]->position) + " " + script_text(); },
         "Eskdale 6 Eskdale replacing Ibbet as shortstop\n",
         "Enter position for substitute (2-9, Return to exit):"},
        {"Return at the position: listed again", "6r" + kEnter + kEnter, nullptr, bench_catcher, "free listed",
         "Enter position for substitute"},
        {"position 1: listed again", "6r" + kEnter + "1" + kEnter, nullptr, bench_catcher, "free listed",
         "Please use the Pitch/Change menu"},
        {"F10 in the list", "6r" + kF10, nullptr, bench_catcher, "free listed", "Change what batting slot"},
        {"no to an unrated position: listed again", "6r" + kEnter + "7n", nullptr, bench_catcher, "free listed",
         "is not rated for left fielder"},
        {"yes to an unrated position", "6r" + kEnter + "7y", nullptr,
         [](Subs& s) { return std::to_string(fielders[7]->player == s.bench(s.fx.home, 2)->player); }, "1",
         "Do you want him to play there? "},
        {"a move to an unrated position", "7m8y", nullptr,
         [](Subs& s) {
             return std::to_string(fielders[8] == s.fx.home.slot(7)) + std::to_string(s.fx.home.slot(8)->position);
         },
         "10", "is not rated for center fielder"},
        {"a move refused", "7m8n", nullptr, [](Subs& s) { return std::to_string(fielders[8] == s.fx.home.slot(8)); },
         "1", "<m> Move"},
        {"a move to position 1", "7m1" + kEnter, nullptr,
         [](Subs& s) { return std::to_string(fielders[7] == s.fx.home.slot(7)); }, "1", "to make a pitching change"},
        {"the pitcher is not moved where he is not rated", "1m5" + kEnter, nullptr,
         [](Subs& s) { return std::to_string(fielders[5] == s.fx.home.slot(5)); }, "1",
         "You cannot move a pitcher to a position"},
        {"an injured player is not moved", "7m" + kEnter, [](Subs& s) { s.fx.home.slot(7)->injured = 1; },
         [](Subs& s) {
             // The injury was only there to block the move. It is taken away again before the side
             // is judged.
             s.fx.home.slot(7)->injured = 0;
             return std::to_string(fielders[7] == s.fx.home.slot(7));
         },
         "1", "He has been injured"},
        {"moving forbidden", "m" + kEnter + "x", nullptr, same_short, "Ibbet", "must be replaced", 0},
        {"Terminate DH refused", "1mn", [](Subs& s) { s.use_dh(); },
         [](Subs& s) { return std::to_string(fielders[10] == s.fx.home.slot(1)); }, "1", "Terminate DH (y/n)? "},
        {"Terminate DH, then a move", "1my3y", [](Subs& s) { s.use_dh(); },
         [](Subs& s) {
             return std::to_string(fielders[10] == nullptr) + std::to_string(fielders[3] == s.fx.home.slot(1));
         },
         "11", "Terminate DH"},
        {"the current pitcher bats", "7py", [](Subs& s) { s.use_dh(); },
         [](Subs& s) { return slot_player(s, 7) + " " + std::to_string(fielders[10] == nullptr); }, "Birchley 1",
         "Replace with current pitcher (y/n)? "},
        {"a new pitcher bats", "7pn" + kEnter + kEnter, dh_and_faced,
         [](Subs& s) { return slot_player(s, 7) + " " + std::to_string(fielders[10] == nullptr); }, "Ashgrove 1",
         "Announcing: Now pitching..."},
        {"a new pitcher in the pitcher's slot", "1p" + kEnter + kEnter, nullptr,
         [](Subs& s) { return slot_player(s, 1) + " " + std::to_string(fielders[1]->player->order); }, "Ashgrove 1",
         "Select new pitcher"},
    };
    for (const DefenseCase& c : cases) {
        const gxtest::Run run = run_defense(c);
        EXPECT_EQ(run.exit_code, 0) << c.what << run.err;
        EXPECT_EQ(run.result, c.expected) << c.what;
        EXPECT_NE(find_any(run, c.on_screen), "none") << c.what << ": " << c.on_screen;
        // The replacement line is written to the script file, as the shortstop case shows, so
        // finding it on any screen is a failure.
        EXPECT_EQ(find_any(run, " replacing "), "none") << c.what << ": the replacement is for the script only";
    }
    // Each script stops at a different wait: the slot prompt, the action menu, the bench list, the
    // position for a substitute and the position for a move. Every one of them must end the child
    // with 250 rather than hang or pick a default.
    for (const char* keys : {"", "6", "6r", "6r\r", "7m"}) {
        const gxtest::Run run = run_defense({"keys end", keys, nullptr, same_short, "", ""});
        EXPECT_EQ(run.exit_code, 250) << "keys end after \"" << keys << "\"";
    }
}

}  // namespace
