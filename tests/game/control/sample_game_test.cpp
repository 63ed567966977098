// Games between two clubs of the sample league, loaded by the suite's own
// loaders, their cards made alike.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

#include "common/screen/envflags.h"
#include "common/records/gamestate.h"
#include "common/files/indexfile.h"
#include "common/records/league.h"
#include "common/files/leaguedata.h"
#include "common/files/leaguefile.h"
#include "common/files/optionload.h"
#include "common/files/roster.h"
#include "common/records/teamindex.h"
#include "common/screen/window.h"
#include "game/control/endgame.h"
#include "game/engine/routines.h"
#include "platform/console.h"
#include "platform/process.h"
#include "support/tempdir.h"
#include "support/play_game.h"

namespace {

namespace fs = std::filesystem;
using gxtest::Team;

// The batting order's positions: the pitcher bats ninth.
constexpr int kOrder[9] = {6, 4, 8, 3, 9, 7, 5, 2, 1};

// The null test comes first, so a player without an entry for position 1 counts as no pitcher. An
// entry rated 0 gives the same answer.
bool pitches(const PLAYER* p) { return p->defenses[1] && p->defenses[1]->rated() != 0; }

// Each test gets a freshly made league and two loaded sides. The game takes raw pointers to these
// sides, so TearDown frees what load_side allocated, slot by slot, rather than leaving it to the
// unique_ptrs.
class SampleGame : public ::testing::Test {
protected:
    void SetUp() override {
        platform::con_reset();
        old_cwd_ = fs::current_path();
        const fs::path league = dir_.path() / "league";
        // A separate program builds the league. A failed ASSERT here skips the test body but not
        // TearDown, which must therefore cope with sides that were never loaded.
        const platform::RunResult made = platform::run_program("sampleleague", {league.string()});
        ASSERT_EQ(made.status, platform::RunStatus::exited);
        ASSERT_EQ(made.value, 0);
        // The loaders below are given no directory, so the move into the league has to come before
        // them.
        fs::current_path(league);
        ASSERT_EQ(load_option_files(), 1);
        home_ = load_side(home_league_paths, home_team_paths, home_index_);
        road_ = load_side(road_league_paths, road_team_paths, road_index_);
    }
    void TearDown() override {
        for (Team* t : {home_.get(), road_.get()}) {
            if (!t) continue;
            LINEUP* slot = t->ring;
            // The ring is closed, so a null link cannot end the walk. The count of nine does, and
            // the null test covers a side that has no ring.
            for (int k = 0; k < 9 && slot; ++k) {
                // The link is read before the slot is deleted, since it lives inside the slot.
                LINEUP* next = slot->next;
                delete[] slot->scoresheet;
                delete slot;
                slot = next;
            }
            delete t->pitchers;
            delete t->batting_totals;
            delete t->fielding_totals;
        }
        free_loaded_roster();
        free_team_index(home_index_);
        free_team_index(road_index_);
        envflags = nullptr;
        // The directory is restored here because dir_ is destroyed with the fixture, after
        // TearDown, and the process should not be standing in it then.
        fs::current_path(old_cwd_);
    }

    // One club's active roster, nine of them put into a batting order.
    std::unique_ptr<Team> load_side(const LEAGUEPATHS& league_paths, const TEAMPATHS& team_paths, IDXENTRY*& index) {
        // A load that fails part way returns the side as far as it got, not null. The count of
        // nine players in PlaysToTheEndTwiceAlike catches that.
        auto team = std::make_unique<Team>();
        LEAGUE league{};
        platform::BinaryFile data = open_league_data(league_paths, league);
        index = load_team_index(league, team_paths);
        if (!index) return team;
        load_active_roster(data, league, index, 0, 1);
        data.close();
        std::vector<PLAYER*> loaded;
        for (int i = 0; i < league.roster_size; ++i)
            if (index[i].player) loaded.push_back(index[i].player);
        // Ten entries let the position serve as the index, 1 to 9. Entry 0 stays null.
        std::vector<PLAYER*> chosen(10, nullptr);
        auto take = [&](int position, bool rated_only) {
            for (PLAYER* p : loaded) {
                if (std::find(chosen.begin(), chosen.end(), p) != chosen.end()) continue;
                // Position 1 passes over everyone who does not pitch, and every other position
                // passes over the pitchers, so a pitcher never fills a gap in the field.
                if ((position == 1) != pitches(p)) continue;
                if (rated_only && position != 1 && !(p->defenses[position] && p->defenses[position]->rated())) continue;
                return p;
            }
            // The cast gives both returns one type. A plain nullptr would break the deduction of
            // the lambda's return type.
            return static_cast<PLAYER*>(nullptr);
        };
        // A rated man is preferred, then any free one. Positions are filled in rising order, so a
        // substitute catcher at 2 may use up a man who is rated at 5.
        for (int pos = 1; pos <= 9; ++pos) {
            chosen[pos] = take(pos, true);
            if (!chosen[pos]) chosen[pos] = take(pos, false);
        }
        team->ring = alloc_batting_order();
        LINEUP* slot = team->ring;
        for (int k = 1; k <= 9; ++k, slot = slot->next) {
            // The order is counted from 1 and the table from 0: k = 1 gives the shortstop,
            // position 6, and k = 9 gives position 1, the pitcher.
            PLAYER* p = chosen[kOrder[k - 1]];
            if (!p) return team;
            slot->player = p;
            slot->position = static_cast<std::uint8_t>(kOrder[k - 1]);
            slot->slot_number = static_cast<std::uint8_t>(k);
            // Slot and player point at each other, so both links are set together.
            p->slot = slot;
            p->order = static_cast<std::uint8_t>(k);
            p->fstats->pos() = slot->position;
            p->stats = p->stats_vs_right;
            p->pstats = p->pstats_vs_right;
            team->players.push_back(p);
        }
        team->pitchers = alloc_pitcher();
        team->pitchers->player = chosen[1];
        team->batting_totals = new STATS{};
        team->fielding_totals = new FSTATS{};
        return team;
    }

    // The sides as before a game: no statistics, the starter on the mound.
    void reset_sides() {
        for (Team* t : {home_.get(), road_.get()}) {
            for (PLAYER* p : t->players) {
                *p->stats_vs_left = STATS{};
                *p->stats_vs_right = STATS{};
                *p->pstats_vs_left = PSTATS{};
                *p->pstats_vs_right = PSTATS{};
                // Each record in the chain keeps its first 21 bytes as loaded. Only what follows
                // is cleared between games.
                for (FSTATS* b = p->fstats; b; b = b->next) std::fill(std::begin(b->bytes) + 21, std::end(b->bytes), 0);
            }
            *t->pitchers = PITCHER{};
            // The line above wiped the player pointer along with the pitcher's other fields, so it
            // must be set again. The ring is closed, which makes the slot before the first one the
            // ninth.
            t->pitchers->player = t->ring->prev->player;  // the ninth slot: the pitcher
            *t->batting_totals = STATS{};
            *t->fielding_totals = FSTATS{};
            t->completed_fielding_halves = t->earned_before = t->errors_before = t->hits_before = 0;
        }
    }

    gxtest::TempDir dir_;
    fs::path old_cwd_;
    std::unique_ptr<Team> home_;
    std::unique_ptr<Team> road_;
    IDXENTRY* home_index_ = nullptr;
    IDXENTRY* road_index_ = nullptr;
};

TEST_F(SampleGame, PlaysToTheEndTwiceAlike) {
    ASSERT_EQ(home_->players.size(), 9u);
    ASSERT_EQ(road_->players.size(), 9u);
    ASSERT_NE(home_->pitchers->player, road_->pitchers->player);
    std::string first;
    // The first run supplies the record and the second must match it. That works only because the
    // sides are reset, the game object is new and the seed is the same.
    for (int run = 0; run < 2; ++run) {
        reset_sides();
        gxtest::PlayGame game(1, 5, home_.get(), road_.get());
        game.seed(11);
        ASSERT_EQ(game.play(), 1) << "run " << run;
        EXPECT_GE(status->inning, 9);
        EXPECT_NE(status->home_runs, status->road_runs);
        if (run == 0) first = game.record();
        else EXPECT_EQ(game.record(), first);
    }
}

// The clubs' cards as drawn with the real play routines: every game ends
// balanced or stops at one of the in-game calls not built yet.
class SampleCardsGame : public SampleGame {
protected:
    // An empty stop means that the game ended by itself. After a stop, result keeps its 0 and stop
    // holds the condition that failed.
    struct Outcome {
        std::int16_t result = 0;
        std::string stop;
        std::string record;
        int steps = 0;
    };
    Outcome play_seed(std::uint32_t seed) {
        reset_sides();
        // The game's own setup puts test charts on the cards: keep the
        // clubs' cards.
        std::vector<std::pair<PLAYER*, CARD>> cards;
        for (Team* t : {home_.get(), road_.get()})
            for (PLAYER* p : t->players) cards.emplace_back(p, *p->card);
        gxtest::PlayGame game(1, 5, home_.get(), road_.get());
        // The saved cards are copies by value, so what the constructor wrote to the players' cards
        // has not touched them.
        for (auto& [p, card] : cards) *p->card = card;
        install_play_routines();
        game.seed(seed);
        Outcome out;
        try {
            out.result = game.play();
        } catch (const gxtest::FatalStop& stop) {
            out.stop = stop.condition;
            EXPECT_EQ(stop.module, "GXPLAY") << stop.condition;
            EXPECT_TRUE(stop.condition == "signal_bullpen != NULL" || stop.condition == "show_scoring_decision != NULL")
                << stop.condition;
        }
        // The books are checked only for a finished game. A stop leaves the play half recorded.
        if (out.stop.empty()) {
            EXPECT_EQ(out.result, 1) << "the game ends";
            EXPECT_EQ(balance_cause(), 0);
        }
        // The game object was made outside the try block, so its steps and record can still be
        // read after a stop.
        out.steps = game.steps;
        out.record = game.record();
        return out;
    }
};

TEST_F(SampleCardsGame, SeedsOneToFifty) {
    int ended = 0;
    std::map<std::string, int> stops;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        const Outcome out = play_seed(seed);
        if (out.stop.empty()) ++ended;
        else ++stops[out.stop];
        // The first seed that fails ends the loop, and the trace names it, so one fault is not
        // reported fifty times.
        if (HasFailure()) return;
    }
    // For example, 48 finished games and two stops at one condition give "48 ended, 2 at " and
    // that condition. The tally is only reported, not compared with a fixed number.
    std::string summary = std::to_string(ended) + " ended";
    for (const auto& [stop, n] : stops) summary += ", " + std::to_string(n) + " at " + stop;
    RecordProperty("outcomes", summary);
    std::printf("sample cards, seeds 1..50: %s\n", summary.c_str());
}

TEST_F(SampleCardsGame, SeedSevenTwiceAlike) {
    const Outcome first = play_seed(7);
    const Outcome second = play_seed(7);
    EXPECT_FALSE(first.record.empty());
    EXPECT_EQ(first.record, second.record);
    EXPECT_EQ(first.stop, second.stop);
}

}  // namespace
