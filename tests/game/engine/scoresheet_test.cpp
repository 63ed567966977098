// Score-sheet appends and their guards.

#include "game/engine/scoresheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/harness.h"

using namespace gxtest;

namespace {

// The cases put marks on a batter's sheet directly, through a base or through a player, and check
// that the text stays within 99 characters and a terminator. Some swap the slot's sheet for a
// larger buffer with marker bytes around it, which shows a write outside the sheet, and put the
// old pointer back afterwards. The last cases cover players without a slot and the stops on null
// arguments.
TEST(Scoresheet, AppendsStopAtNinetyNineCharacters) {
    struct Row {
        int filled;
        const char* mark;
        std::size_t length;
    };
    // A mark that doesn't fit is cut, not refused: 98 characters plus a mark of four take only its
    // first, 97 plus three take two, and a full sheet takes none.
    for (Row row : {Row{98, "/", 99}, Row{98, "///\\", 99}, Row{99, "#", 99}, Row{97, "#K|", 99}, Row{10, "", 10},
                    Row{0, "E6", 2}}) {
        Fixture fx;
        char* sheet = current_batter->scoresheet;
        // A guard byte right behind the sheet's 100 bytes.
        char* guarded = new char[kScoresheetSize + 1];
        // The order matters: x everywhere first, then the dashes, then the terminator. The bytes
        // behind the text are therefore not zero, and an append must write its own terminator.
        std::memset(guarded, 'x', kScoresheetSize + 1);
        std::memset(guarded, '-', static_cast<std::size_t>(row.filled));
        guarded[row.filled] = '\0';
        current_batter->scoresheet = guarded;
        append_lineup_scoresheet(current_batter, row.mark);
        EXPECT_EQ(std::strlen(guarded), row.length) << row.filled << " " << row.mark;
        EXPECT_EQ(guarded[kScoresheetSize], 'x');
        // A second append by way of the player must respect the same limit; the short rows may
        // still grow, hence a bound and not an exact length.
        append_player_scoresheet(fx.batter(), "//");
        EXPECT_LE(std::strlen(guarded), 99u);
        EXPECT_EQ(guarded[kScoresheetSize], 'x');
        fx.check();
        // Put back before the buffer is freed, or the slot would point at released memory.
        current_batter->scoresheet = sheet;
        delete[] guarded;
    }
}

TEST(Scoresheet, ReplaceLastTakesTheLastCharacterOrAppendsOnAnEmptySheet) {
    struct Row {
        const char* before;
        const char* mark;
        const char* after;
    };
    // The last character gives way to the whole mark: the closing bar of the first row is dropped
    // and the new mark brings its own. An empty sheet has nothing to take, so the mark is simply
    // appended.
    for (Row row : {Row{"[cf]|", "[lf.7]|", "[cf][lf.7]|"}, Row{"", "[p .7]|", "[p .7]|"}, Row{"|", "|[1b.3]", "|[1b.3]"},
                    Row{"[ss]| | |", "[2b.4]|", "[ss]| | [2b.4]|"}}) {
        Fixture fx;
        // Guard bytes in front of and behind the sheet.
        char* sheet = current_batter->scoresheet;
        char* guarded = new char[kScoresheetSize + 2];
        std::memset(guarded, 'x', kScoresheetSize + 2);
        std::strcpy(guarded + 1, row.before);
        // The sheet starts one byte into the buffer, so stepping back from an empty sheet would
        // hit the x at index 0.
        current_batter->scoresheet = guarded + 1;
        replace_last_lineup_scoresheet(current_batter, row.mark);
        EXPECT_STREQ(guarded + 1, row.after) << row.before;
        EXPECT_EQ(guarded[0], 'x') << row.before;
        current_batter->scoresheet = sheet;
        delete[] guarded;
    }
    Fixture fx;
    // On a full sheet, removing the last character frees just one place, so only the opening
    // bracket of the mark fits and the length stays 99.
    std::memset(current_batter->scoresheet, '-', 99);
    current_batter->scoresheet[99] = '\0';
    replace_last_lineup_scoresheet(current_batter, "[c .9]|");
    EXPECT_EQ(std::strlen(current_batter->scoresheet), 99u);
    EXPECT_EQ(std::string(current_batter->scoresheet + 98), "[");
}

TEST(Scoresheet, AnUnterminatedSheetIsCutToNinetyNine) {
    Fixture fx;
    // All 100 bytes are filled and no terminator is left, so the append can't rely on finding one.
    // The check uses strnlen to stay inside the sheet itself.
    std::memset(current_batter->scoresheet, '-', kScoresheetSize);
    append_lineup_scoresheet(current_batter, "#");
    EXPECT_EQ(strnlen(current_batter->scoresheet, kScoresheetSize), 99u);
}

TEST(Scoresheet, BaseAndPlayerAppendsReachTheSlot) {
    Fixture fx;
    fx.put_runner(2, 4);
    append_base_scoresheet(Base[2], "sb");
    // Both routes end at road slot 4, the first through the runner on second and the second
    // through the player, so the marks follow each other in call order.
    append_player_scoresheet(fx.road.player(4), "cs");
    EXPECT_STREQ(fx.road.slot(4)->scoresheet, "sbcs");
}

// A player without a slot is passed over silently, unlike a null player, which stops the engine.
TEST(Scoresheet, PlayerWithoutASlotGetsNothing) {
    Fixture fx;
    PLAYER* reliever = alloc_player();
    append_player_scoresheet(reliever, "#");
    Base[1]->player = reliever;
    append_base_scoresheet(Base[1], "/");
    // The base is emptied before the player is freed, so it doesn't keep a pointer to released
    // memory.
    Base[1]->player = nullptr;
    free_player(reliever);
    for (int k = 1; k <= 9; ++k) EXPECT_STREQ(fx.road.slot(k)->scoresheet, "");
}

TEST(Scoresheet, GuardsStopWithTheirConditions) {
    struct Row {
        const char* condition;
        std::function<void(Fixture&)> call;
    };
    // Conditions are compared as exact text. Each row must pass the earlier checks to reach its
    // own, which is why a runner is put on first before the null string is tried there.
    const std::vector<Row> rows = {
        {"lineup != NULL", [](Fixture&) { append_lineup_scoresheet(nullptr, "/"); }},
        {"string != NULL", [](Fixture&) { append_lineup_scoresheet(current_batter, nullptr); }},
        {"base->player != NULL", [](Fixture&) { append_base_scoresheet(Base[1], "/"); }},
        {"string != NULL", [](Fixture& fx) {
             fx.put_runner(1, 2);
             append_base_scoresheet(Base[1], nullptr);
         }},
        {"player != NULL", [](Fixture&) { append_player_scoresheet(nullptr, "/"); }},
        {"string != NULL", [](Fixture& fx) { append_player_scoresheet(fx.batter(), nullptr); }},
        {"lineup != NULL", [](Fixture&) { check_batter_stats(nullptr); }},
        {"lineup->player != NULL", [](Fixture& fx) {
             fx.road.slot(3)->player = nullptr;
             check_batter_stats(fx.road.slot(3));
         }},
        {"lineup->player->stats != NULL", [](Fixture& fx) {
             fx.road.player(3)->stats = nullptr;
             check_batter_stats(fx.road.slot(3));
         }},
        {"pitcher != NULL", [](Fixture&) { check_pitcher_stats(nullptr); }},
        {"pitcher->player != NULL", [](Fixture&) {
             // Value-initialised, so its player pointer is null while the pitcher itself is not.
             PITCHER nobody{};
             check_pitcher_stats(&nobody);
         }},
        {"pitcher->player->pstats != NULL", [](Fixture& fx) {
             fx.pitcher()->pstats = nullptr;
             check_pitcher_stats(pitcher_now_pitching);
         }},
    };
    for (const Row& row : rows) {
        Fixture fx;
        LINEUP* slot = fx.road.slot(3);
        PLAYER* kept = slot->player;
        try {
            row.call(fx);
            ADD_FAILURE() << "no stop for " << row.condition;
        } catch (const FatalStop& stop) {
            EXPECT_EQ(stop.condition, row.condition);
            EXPECT_EQ(stop.module, "GXSTRCON");
            EXPECT_GT(stop.line, 0);
        }
        // Reached after a stop and after a missing one alike, so the row that clears this slot's
        // player gets him back before the Fixture goes.
        slot->player = kept;
    }
}

}  // namespace
