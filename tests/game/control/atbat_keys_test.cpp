// The keys at the plate and the pitch.

#include <gtest/gtest.h>

#include <cstring>

#include "common/records/gamestate.h"
#include "common/input/keys.h"
#include "game/control/atbat_keys.h"
#include "support/harness.h"
#include "game/engine/table.h"
#include "support/tempdir.h"
#include "support/play_game.h"
#include "support/start_support.h"

namespace {

using A = AtBatAction;
using gxtest::FatalStop;
using gxtest::Fixture;

// Calls translate_at_bat_key with plain values, so no fixture and no key script are needed. One
// key changes its meaning with the sides: 'D' is defense_menu for 0/0, stay for 0/-1 and menu_used
// for 10/0.
TEST(AtBatKeys, Translation) {
    struct Row {
        int offense, defense, key;
        A action;
    };
    const Row rows[] = {
        // The human bats: his key decides.
        {0, 0, KEY_ENTER, A::pitch},
        {0, 0, 'B', A::batting_menu},
        {0, 0, 'D', A::defense_menu},
        {0, -1, 'D', A::stay},
        {0, 1, 'D', A::stay},
        {0, 0, 'L', A::look_menu},
        {0, 0, 'P', A::pitching_menu},
        {0, 0, 'O', A::options},
        {0, 0, KEY_ESC, A::quit},
        {0, 0, 'Q', A::quit},
        {0, 0, KEY_F10, A::quit},
        {0, 0, 'X', A::stay},
        {0, 0, 0, A::menu_used},
        {0, -1, KEY_ENTER, A::pitch},
        // The computer bats, the human fields: his menus first.
        {10, 0, KEY_ENTER, A::pitch},
        {10, 0, 'D', A::menu_used},
        {10, 0, 'L', A::menu_used},
        {10, 0, 'P', A::menu_used},
        {10, 0, 'O', A::menu_used},
        {10, 0, 'B', A::read_again},
        {10, 0, 'X', A::read_again},
        {10, 0, KEY_ESC, A::quit},
        {10, 0, 'Q', A::quit},
        {10, 0, KEY_F10, A::quit},
        {12, 0, KEY_ENTER, A::batting_menu},
        {13, 0, KEY_ENTER, A::batting_menu},
        {14, 0, KEY_ENTER, A::batting_menu},
        {20, 0, KEY_ENTER, A::batting_menu},
        {21, 0, KEY_ENTER, A::batting_menu},
        {30, 0, KEY_ENTER, A::batting_menu},
        {30, 0, 'P', A::menu_used},
        {129, 0, KEY_ENTER, A::quit},
        // The computer on both sides: no key is looked at.
        {10, -1, 'X', A::pitch},
        {10, -1, KEY_ESC, A::pitch},
        {12, -1, 0, A::batting_menu},
        {21, 1, 'D', A::batting_menu},
        {129, -1, 0, A::quit},
    };
    // The streamed triple names the row that failed, since EXPECT_EQ lets the loop run on to the
    // rows after it.
    for (const Row& row : rows)
        EXPECT_EQ(translate_at_bat_key(static_cast<std::int16_t>(row.offense), static_cast<std::int16_t>(row.defense),
                                       static_cast<std::int16_t>(row.key)),
                  row.action)
            << row.offense << " " << row.defense << " " << row.key;
}

// A key that does nothing keeps the batter up: the step ends with 0 and
// the plate appearance goes on; no second key is read (the script holds
// one, a second read would end the child with 250).
TEST(AtBatKeys, KeyWithoutUseKeepsThePlateAppearanceGoing) {
    struct Row {
        int offense, defense;
        const char* key;
    };
    // The lower-case "d" must do as little here as 'D' does in the table above.
    const Row rows[] = {{0, 0, "X"}, {0, -1, "D"}, {0, 1, "d"}, {0, -1, "7"}};
    for (const Row& row : rows) {
        gxtest::TempDir dir;
        gxtest::ChildRun run = gxtest::run_child(dir.path(), row.key, [&row] {
            Fixture f;
            // Cleared first, so that the 1 in the result can only have been set by the handler.
            status->at_bat_continues = 0;
            std::int16_t r = handle_at_bat_keys(static_cast<std::int16_t>(row.offense), static_cast<std::int16_t>(row.defense));
            // Three numbers come back from the child: the return value, at_bat_continues and the
            // count of logged die rolls. "0 1 0" therefore also says that no die was rolled.
            return std::to_string(r) + " " + std::to_string(status->at_bat_continues) + " " +
                   std::to_string(f.die.log().size());
        });
        EXPECT_EQ(run.exit_code, 0) << row.key << " " << run.err;
        EXPECT_EQ(run.result, "0 1 0") << row.offense << "/" << row.defense << " " << row.key;
    }
}

// The table above translates 12/-1 to batting_menu. The test relies on no batting menu being
// installed: the way there shows as a FatalStop that names the null hook.
TEST(AtBatKeys, ComputerStealGoesThroughTheBattingMenu) {
    Fixture f;
    try {
        handle_at_bat_keys(12, -1);
        // Reached only if the handler returns; without it a handler that skipped the menu would
        // pass unnoticed.
        ADD_FAILURE() << "no batting menu";
    } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.condition, "batting_menu != NULL");
    }
    EXPECT_TRUE(f.die.log().empty());
}

TEST(DeliverPitch, MustRemovePitcherThrowsNoPitch) {
    Fixture f;
    // Eight batters reached in a row call for a new pitcher. The bullpen hook is null here, so the
    // stop names it, and the empty die log shows that this comes before the first roll.
    status->consecutive_reached = 8;
    try {
        deliver_pitch();
        ADD_FAILURE() << "no bullpen signal";
    } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.condition, "signal_bullpen != NULL");
    }
    EXPECT_TRUE(f.die.log().empty());
}

// Every card of the fixture gives chart column 1; one cell there.
void chart(Fixture& f, std::int16_t cell) {
    // Both teams are filled, so it does not matter which player's card the pitch is read from.
    for (gxtest::Team* t : {&f.home, &f.road})
        for (PLAYER* p : t->players) Fixture::uniform_column(p, 1, cell);
}

TEST(DeliverPitch, PitchEventGivesNoFatigueCheck) {
    Fixture f;
    gxtest::install_test_plays(nullptr);
    // Set after install_test_plays, so that this routine is the one in force. It leaves the plate
    // appearance open, which is what the test is about.
    set_routine(Routine::narrate_wild_pitch, [](int) {
        status->new_batter = 0;
        status->at_bat_continues = 1;
    });
    // The cell packs two bytes: 8 | (2 << 8) is 520, and its low byte comes back as play_code 8.
    chart(f, 8 | (2 << 8));
    for (int i = 0; i < 2; ++i) f.die.push_roll(20, 0);
    // Starts at 1 because a fatigue check would show as 2, as it does in the next test.
    pitcher_now_pitching->condition = 1;
    status->new_batter = 0;
    EXPECT_EQ(deliver_pitch(), 0);
    EXPECT_EQ(status->play_code, 8);
    EXPECT_EQ(pitcher_now_pitching->condition, 1);
    EXPECT_EQ(status->new_batter, 0);
    EXPECT_TRUE(f.die.empty());
}

// Counterpart of the test above with the same rolls and the same condition. The strikeout ends the
// plate appearance, so the condition goes from 1 to 2.
TEST(DeliverPitch, FinishedPlateAppearanceChecksFatigue) {
    Fixture f;
    gxtest::install_test_plays([&f] { f.check(); });
    chart(f, gxtest::PlayGame::kStrikeout);
    for (int i = 0; i < 2; ++i) f.die.push_roll(20, 0);
    pitcher_now_pitching->condition = 1;
    status->new_batter = 0;
    // Any value but 0 would do below the bullpen limit: the strikeout has to clear it.
    status->consecutive_reached = 3;
    EXPECT_EQ(deliver_pitch(), 0);
    EXPECT_EQ(pitcher_now_pitching->condition, 2);
    EXPECT_EQ(status->new_batter, 1);
    EXPECT_EQ(status->consecutive_reached, 0);
    // Compares the last three characters only; the scoresheet must hold at least three, or the
    // pointer would lie before its start.
    EXPECT_STREQ(current_batter->scoresheet + std::strlen(current_batter->scoresheet) - 3, "#K|");
    f.check(true);
}

}  // namespace
