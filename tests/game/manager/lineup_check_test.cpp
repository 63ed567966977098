// The lineup check: spot starters in for unusable starters and by
// chance, the batting order mended, and the invalid lineup.

#include <functional>

#include "common/dialog/help.h"
#include "common/files/optionload.h"
#include "common/records/gamestate.h"
#include "common/records/player.h"
#include "game/manager/play/draws.h"
#include "manager_support.h"
#include "support/harness.h"

namespace gxtest {
namespace {

// Checks how repair_game_lineup mends a game's lineup: who replaces whom, how many changes it
// reports and what batting order results. The fixture builds a manager with a complete, usable
// lineup, and a test then spoils a few entries, queues the draws the check will ask for and calls
// it once or twice. Random draws come from a scripted die, and quitting the program is turned into
// this exception so that an invalid lineup can be tested. The pitcher on the mound and the option
// flags are globals that point into test objects, so TearDown has to clear them.
struct Quit {};
void throwing_quit() { throw Quit{}; }

// Ids: index place i holds 1000 + 100 * i.  Positions 2..9 start places
// 2..9, batting 1..8 in that order, the pitcher ninth.
class CheckTest : public ManagerTest {
public:
    // The base SetUp must run first, because the ids copied here come from its index. Selecting
    // the lineup must likewise come before currentLineup is asked for it.
    void SetUp() override {
        ManagerTest::SetUp();
        for (int i = 0; i < 40; ++i) {
            players[i].id = index[i].id;
            // Places 25 to 39 have an id but no player record, which gives the tests someone who
            // cannot be used.
            index[i].player = i < 25 ? &players[i] : nullptr;
        }
        manager = std::make_unique<GXManager>(team, "ACE", &league, index);
        manager->selectGameLineup(0);
        l = manager->currentLineup();
        for (int p = 2; p <= 9; ++p) {
            l->depthSlot(p).starter.setPlayerId(id(p));
            l->setBattingPlayer(p - 2, id(p));
        }
        // In the batting order -1 stands for the pitcher and 0 for an empty place.
        l->setBattingPlayer(8, -1);
        pitcher.player = &players[1];
        pitcher_now_pitching = &pitcher;
    }
    // The flags may point to a local of a test that has ended, and the pitcher is a member of this
    // fixture, so neither pointer may outlive the test.
    void TearDown() override {
        pitcher_now_pitching = nullptr;
        current_flags = nullptr;
        ManagerTest::TearDown();
    }
    static std::int32_t id(int place) { return 1000 + 100 * place; }
    std::vector<std::int32_t> order() const {
        std::vector<std::int32_t> o;
        // Turns ids back into index places, so 2200 reads as 12, and leaves an empty place as 0.
        // The pitcher's -1 becomes -1001 / 100, which C++ cuts towards zero to -10.
        for (int i = 0; i < 9; ++i) o.push_back(l->battingPlayer(i) ? (l->battingPlayer(i) - 1000) / 100 : 0);
        return o;
    }

    PLAYER players[40] = {};
    PITCHER pitcher = {};
    std::unique_ptr<GXManager> manager;
    // Points into the manager, so it is valid only until the next SetUp builds a new one.
    GXLineup* l = nullptr;
    ScriptedDie die;
    ScopedDie scoped_die{&die};
    ScopedQuitHook quit{throwing_quit};
};

// A row passes when the number of changes, the final order and the number of draws all agree. A
// draw is used for a position with a spot starter even when he is then refused, which is why
// several rows queue a draw and still expect 0 changes.
TEST_F(CheckTest, Table) {
    // Places in the expected order: index places (the pitcher's -1 as -99).
    struct Row {
        const char* what;
        std::function<void(CheckTest&)> arrange;
        std::vector<int> draws;  // d(100) for each position with a spot starter, in order
        int changes;
        std::vector<std::int32_t> order;
    };
    const std::vector<std::int32_t> same = {2, 3, 4, 5, 6, 7, 8, 9, -99};
    const Row rows[] = {
        {"all usable, no spot starters", [](CheckTest&) {}, {}, 0, same},
        {"inactive shortstop, active spot starter",
         [](CheckTest& t) {
             t.index[6].status = 0;
             t.l->depthSlot(6).spotStarter = id(12);
             t.l->depthSlot(6).battingPreference = 2;
         },
         {101}, 2, {2, 3, 4, 5, 12, 7, 8, 9, -99}},  // step 2, then his certain start
        {"defensive replacement when spot starter and pinch hitter are inactive",
         [](CheckTest& t) {
             t.index[6].status = 0;
             t.index[12].status = 0;
             t.index[13].status = 0;
             t.l->depthSlot(6).spotStarter = id(12);
             t.l->depthSlot(6).pinchHitter = id(13);
             t.l->depthSlot(6).defensiveReplacement = id(14);
             t.l->depthSlot(6).battingPreference = 5;
         },
         {101}, 2, {2, 3, 4, 5, 14, 7, 8, 9, -99}},
        {"a replacement who already starts elsewhere is refused",
         [](CheckTest& t) {
             // Player 4 already starts at second base. Putting him in at shortstop would have him
             // at two positions, so the check must pass him over and take 14.
             t.index[6].status = 0;
             t.l->depthSlot(6).spotStarter = id(4);  // the regular second baseman
             t.l->depthSlot(6).defensiveReplacement = id(14);
             t.l->depthSlot(6).battingPreference = 5;
         },
         {101}, 2, {2, 3, 4, 5, 14, 7, 8, 9, -99}},
        {"spot starter in left is the regular center fielder",
         [](CheckTest& t) {
             // Player 8 moves from center to left and takes the left fielder's sixth place in the
             // order. That leaves center open, and 15 fills it and bats seventh.
             t.l->depthSlot(7).spotStarter = id(8);
             t.l->depthSlot(7).spotStartPercent = 100;
             t.l->depthSlot(7).battingPreference = 6;
             t.l->depthSlot(8).spotStarter = id(15);
             t.l->depthSlot(8).battingPreference = 7;
         },
         {1, 101}, 3, {2, 3, 4, 5, 6, 8, 15, 9, -99}},  // center field's own draw refills him
        {"the same when center field has no spot starter",
         [](CheckTest& t) {
             // With nobody to take over center field the move to left is refused as a whole,
             // although his chance is 100 percent and the draw is 1.
             t.l->depthSlot(7).spotStarter = id(8);
             t.l->depthSlot(7).spotStartPercent = 100;
         },
         {1}, 0, same},
        {"the pitcher on the mound is never put in by chance",
         [](CheckTest& t) {
             // Player 1 is the one SetUp put on the mound.
             t.l->depthSlot(3).spotStarter = id(1);
             t.l->depthSlot(3).spotStartPercent = 100;
         },
         {1}, 0, same},
        {"a spot starter without the active bit is not put in",
         [](CheckTest& t) {
             t.index[16].status = IDX_DISABLED;
             t.l->depthSlot(3).spotStarter = id(16);
             t.l->depthSlot(3).spotStartPercent = 100;
         },
         {1}, 0, same},
        {"an injured spot starter plays when injuries do not carry",
         [](CheckTest& t) {
             // No flags are set here. The test after this table repeats the arrangement with the
             // flag on and expects the opposite.
             t.index[16].injury = 3;
             t.l->depthSlot(3).spotStarter = id(16);
             t.l->depthSlot(3).spotStartPercent = 100;
             t.l->depthSlot(3).battingPreference = 2;
         },
         {1}, 1, {2, 16, 4, 5, 6, 7, 8, 9, -99}},
        {"batting preference 3 with the first place empty",
         [](CheckTest& t) {
             // The order starts as 0, 3, 4, 5, 6, 7, 8, 9, 2. Player 17 goes in third, and 3 and 4
             // each move up one to close the empty first place, which gives 3, 4, 17, 5, 6, 7, 8,
             // 9, 2.
             t.l->setBattingPlayer(0, 0);
             t.l->setBattingPlayer(8, id(2));  // no pitcher batting: a designated hitter
             t.l->depthSlot(10).starter.setPlayerId(id(18));
             t.l->depthSlot(9).starter.setPlayerId(id(19));  // not in the order
             t.l->depthSlot(9).spotStarter = id(17);
             t.l->depthSlot(9).spotStartPercent = 100;
             t.l->depthSlot(9).battingPreference = 3;
         },
         {1}, 1, {3, 4, 17, 5, 6, 7, 8, 9, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The framework calls SetUp and TearDown once around the whole test. Repeating them here
        // keeps one row's inactive players and depth slots out of the next.
        TearDown();
        SetUp();
        die.clear();
        row.arrange(*this);
        // A row's 101 is queued as 100, the top face of the die.
        for (int d : row.draws) die.push_d(100, static_cast<std::uint32_t>(d == 101 ? 100 : d));
        EXPECT_EQ(repair_game_lineup(*manager), row.changes);
        std::vector<std::int32_t> expected = row.order;
        // Brings the table's mark for the pitcher to the value order() gives for him.
        for (auto& e : expected)
            if (e == -99) e = -10;  // (-1 - 1000) / 100
        EXPECT_EQ(order(), expected);
        // A draw left over means that the check skipped a position it should have drawn for.
        EXPECT_TRUE(die.empty());
    }
}

TEST_F(CheckTest, InjuredSpotStarterSitsWhenInjuriesCarry) {
    FLAGS flags;
    // This byte makes injuries carry into the game. The same injured player with the same draw is
    // put in by the table's row, and here he is not.
    flags.bytes[13] = 1;
    current_flags = &flags;
    index[16].injury = 3;
    l->depthSlot(3).spotStarter = id(16);
    l->depthSlot(3).spotStartPercent = 100;
    die.push_d(100, 1);
    EXPECT_EQ(repair_game_lineup(*manager), 0);
}

// The replacement at shortstop counts as two changes but finds no empty place to bat in. Player 20
// keeps the fifth place, and player 12 does not enter the order.
TEST_F(CheckTest, NoEmptyPlaceLeavesTheOrderAsItIs) {
    index[6].status = 0;
    l->depthSlot(6).spotStarter = id(12);
    l->depthSlot(6).battingPreference = 1;
    l->setBattingPlayer(4, id(20));  // the shortstop's place taken by someone else
    die.push_d(100, 100);
    EXPECT_EQ(repair_game_lineup(*manager), 2);
    EXPECT_EQ(order(), (std::vector<std::int32_t>{2, 3, 4, 5, 20, 7, 8, 9, -10}));
}

TEST_F(CheckTest, InvalidLineupShowsTheMessageThenQuits) {
    index[5].status = 0;  // the third baseman, nobody behind him
    screen_output = 0;
    // The message is drawn before the quit hook throws, so its lines can still be read afterwards.
    // Screen output starts at 0 and must have been switched on for it.
    EXPECT_THROW(repair_game_lineup(*manager), Quit);
    EXPECT_EQ(screen_output, 1);
    for (const char* line : {"For team: ABC", "The third baseman position does not have",
                             "an active player or an active spot starter.",
                             "The 'rhp' lineup in the 'ACE' auto manager,",
                             "which was chosen for this game, is invalid.", "Remedies:",
                             "   Activate the inactive player; or", "   Activate the spot starter, if present; or",
                             "   Add a spot starter to the depth chart"})
        EXPECT_TRUE(seen(line)) << line;
}

TEST_F(CheckTest, WithoutThePitcherBattingTheDesignatedHitterIsChecked) {
    // With a real player in the last place the pitcher does not bat, so position 10 needs a usable
    // starter. Place 30 lies beyond the 25 that have a player record.
    l->setBattingPlayer(8, id(18));
    l->depthSlot(10).starter.setPlayerId(id(30));  // not in the index
    screen_output = 0;
    EXPECT_THROW(repair_game_lineup(*manager), Quit);
    // The same manager passes once the pitcher bats again, so the bad starter at position 10 was
    // the sole reason for the failure.
    l->setBattingPlayer(8, -1);
    EXPECT_EQ(repair_game_lineup(*manager), 0);  // with the pitcher batting: position 10 not checked
}

}  // namespace
}  // namespace gxtest
